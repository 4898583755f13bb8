#pragma once

#include <QWidget>

#include "viewer/model/context.h"

class QBoxLayout;
class QComboBox;
class QLabel;

namespace zandor {

/// The current design's price and the hoop that gave it, with the choice of the price row.
class PriceRow : public QWidget {
    Q_OBJECT

public:
    explicit PriceRow(const ViewerContext& context);

    /// Places a button after the hoop's name.
    void addButton(QWidget* button);

private:
    void showPriceRows();
    void RefreshPriceLabel();
    QString priceText() const;
    QString outdatedPriceHint() const;

    const ViewerConfig& config_;
    const CurrentDesign& design_;
    CurrentPrice& price_;
    QLabel* LabelPreco;
    QLabel* Hoop;
    QComboBox* cbAspecto;
    QBoxLayout* hoopLine_;
};

}  // namespace zandor
