#pragma once

#include <optional>

#include <QWidget>

#include "settings/modules.h"

namespace zandor {

class DataGrid;
class TFormMainEquipamanto;
class TFUsuario;

/// pricesetup's main window: the machines in use, the price rows, the hoops and the e-mail sender.
class TFormPrecos : public QWidget {
    Q_OBJECT

public:
    explicit TFormPrecos(SettingsModules& modules);

    /// Opens the database and fills the profile, once the window is showing. False when a start-up test
    /// has closed the window.
    bool FormShow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* generalTab();
    QWidget* pricesTab();
    QWidget* hoopsTab();

    bool settleOpenEdits();

    void AlterarClick();
    void dsEquipamentoDataChange();
    void PageControl2Change();

    SettingsModules& modules_;
    TfbDM& fbDM;
    TFUsuario* FUsuario;
    TFormMainEquipamanto* FormMainEquipamanto;
    DataGrid* DBGridPreco = nullptr;
    std::optional<QString> modelOfHoops_;
};

}  // namespace zandor
