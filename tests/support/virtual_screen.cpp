#include "tests/support/virtual_screen.h"

namespace zandor::test {

VirtualScreen::VirtualScreen()
    : server_("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"}),
      platformBefore_(qgetenv("QT_QPA_PLATFORM")) {
    qputenv("DISPLAY", ":" + server_.nextLine().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    windowManager_.emplace("openbox", QStringList{"--sm-disable", "--startup", "echo ready"});
    while (windowManager_->nextLine() != "ready") {
    }
}

VirtualScreen::~VirtualScreen() {
    qunsetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", platformBefore_);
}

QString VirtualScreen::awaitWindow(const QString& caption) const {
    QString id;
    if (!eventually([&] {
            id = xdotool({"search", "--onlyvisible", "--limit", "1", "--name", caption});
            return !id.isEmpty();
        }))
        throw std::runtime_error("no window is called " + caption.toStdString());
    return id;
}

void VirtualScreen::pressKeys(const QString& caption, const QStringList& keys) const {
    xdotool({"windowactivate", "--sync", awaitWindow(caption)});
    xdotool(QStringList{"key"} + keys);
}

QString VirtualScreen::xdotool(const QStringList& command) const {
    // It complains of every window that goes while it is looking, which is no failure here.
    return run("sh", QStringList{"-c", R"(exec xdotool "$@" 2>/dev/null)", "xdotool"} + command)
        .output.trimmed();
}

}  // namespace zandor::test
