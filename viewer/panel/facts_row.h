#pragma once

#include <QWidget>

#include "viewer/model/context.h"

class QLabel;
class QLineEdit;

namespace zandor {

/// The current design's stitches, colour changes, colours and size.
class FactsRow : public QWidget {
    Q_OBJECT

public:
    explicit FactsRow(const ViewerContext& context);

signals:
    /// On the row itself, beside its boxes.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLineEdit* addColumn(QLabel* label, const QString& editName, const QString& widestText);
    void showFacts();

    const CurrentDesign& design_;
    const CurrentPrice& price_;
    QLabel* LabelTroca;
    QLabel* LabelCores;
    QLineEdit* EditPontos = nullptr;
    QLineEdit* EditTroca = nullptr;
    QLineEdit* EditCores = nullptr;
    QLineEdit* EditLargura = nullptr;
    QLineEdit* EditAltura = nullptr;
};

}  // namespace zandor
