#include "common/windows/application.h"
#include "tests/support/home.h"
#include "tests/support/runner.h"

int main(int argc, char** argv) {
    const zandor::test::FreshHome homeOfQt;
    // Off screen, tests that run side by side cannot take each other's focus or clipboard.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    const zandor::Application application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return zandor::test::runTests(argc, argv);
}
