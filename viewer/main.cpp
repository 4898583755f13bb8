#include "common/windows/application.h"
#include "viewer/startup/program.h"

int main(int argc, char** argv) {
    const zandor::Application application(argc, argv, "Erro");
    return zandor::runStitchview(zandor::Application::firstArgument());
}
