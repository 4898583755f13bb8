#include "common/windows/application.h"
#include "updateprobe/update_window.h"

int main(int argc, char** argv) {
    using namespace zandor;
    const Application application(argc, argv, "Erro");
    TFupdateprobe Fupdateprobe(Common::fixFolders(), MakerServer::fromInstallation());
    Fupdateprobe.show();
    return Application::exec();
}
