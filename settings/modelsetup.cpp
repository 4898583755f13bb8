#include "common/windows/application.h"
#include "settings/machine_dialog.h"

int main(int argc, char** argv) {
    const zandor::Application application(argc, argv, "Erro");
    zandor::SettingsModules modules;
    zandor::TFormMainEquipamanto(modules).ShowModal();
    return modules.fbDM.Equipamento.isOpen() ? EXIT_SUCCESS : EXIT_FAILURE;
}
