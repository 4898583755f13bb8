#include "common/windows/application.h"
#include "tests/support/home.h"
#include "tests/support/off_screen.h"
#include "tests/support/runner.h"

int main(int argc, char** argv) {
    const zandor::test::FreshHome homeOfQt;
    zandor::test::showWindowsOffScreen();
    const zandor::Application application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return zandor::test::runTests(argc, argv);
}
