#include "common/windows/application.h"
#include "settings/price_window.h"

int main(int argc, char** argv) {
    const zandor::Application application(argc, argv, "Erro");
    zandor::SettingsModules modules;
    zandor::TFormPrecos FormPrecos(modules);
    FormPrecos.show();
    return FormPrecos.FormShow() ? QApplication::exec() : EXIT_FAILURE;
}
