#pragma once

#include <QDialog>

#include "settings/modules.h"

class QCheckBox;

namespace zandor {

/// "Ativar modelo": a check box for each group of machine models. OK stores the choice; when that
/// fails the dialog says why and stays open.
class TFormMainEquipamanto : public QDialog {
    Q_OBJECT

public:
    /// With an owner it is that window's tool window; without, a program's main window.
    explicit TFormMainEquipamanto(SettingsModules& modules, QWidget* owner = nullptr);

    /// Opens the database, ticks the machines in use and shows the dialog. True when a choice was stored.
    bool ShowModal();

    void accept() override;

private:
    bool FormShow();

    SettingsModules& modules_;
    std::array<QCheckBox*, kMachineIds.size()> boxes_{};
};

}  // namespace zandor
