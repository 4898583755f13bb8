#pragma once

#include <cstdio>

#include <QString>

namespace zandor::test {

/// Call before the application object is made. Off screen, programs that run side by side cannot take
/// each other's focus or clipboard.
inline void showWindowsOffScreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(
        [](QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
}

}  // namespace zandor::test
