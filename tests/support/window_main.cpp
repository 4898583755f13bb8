#include <cstdio>

#include "common/windows/application.h"
#include "tests/support/home.h"
#include "tests/support/runner.h"

namespace {

void printUnlessAboutOffScreen(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                               const QString& text) {
    if (!text.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
    const zandor::test::FreshHome homeOfQt;
    // Off screen, tests that run side by side cannot take each other's focus or clipboard.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printUnlessAboutOffScreen);
    const zandor::Application application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return zandor::test::runTests(argc, argv);
}
