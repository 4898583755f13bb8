#pragma once

#include <QWidget>

#include "viewer/browse/folder_listing.h"

class QCheckBox;
class QSpinBox;

namespace zandor {

class FormStorage;

/// The bar under the tabs that keeps designs which the machine cannot take out of the listing.
class LimitBar : public QWidget {
    Q_OBJECT

public:
    explicit LimitBar(FormStorage& storage);

    /// Nothing while "Aplicar Limite" is off.
    std::optional<DesignLimits> limits() const;

signals:
    /// By "Atualizar", by Enter in one of the numbers and by the "90º" box.
    void listingWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void arrange(QWidget* refreshButton);

    QCheckBox* chAplicarLimite;
    QSpinBox* seLimiteLargura;
    QSpinBox* seLimiteAltura;
    QCheckBox* cb90g;
    QSpinBox* seLimiteTroca;
};

}  // namespace zandor
