#pragma once

#include <optional>

#include "tests/support/processes.h"

namespace zandor::test {

/// An X server with a window manager. Programs started while it lives open their windows on it.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    /// Waits for a visible window whose caption matches the regular expression, and answers its id.
    QString awaitWindow(const QString& caption) const;

    /// Waits for that window, gives it the focus and presses the keys, named as xdotool names them.
    void pressKeys(const QString& caption, const QStringList& keys) const;

    /// Any other xdotool command; answers what it printed.
    QString xdotool(const QStringList& command) const;

private:
    BackgroundProcess server_;
    std::optional<BackgroundProcess> windowManager_;
    QByteArray platformBefore_;
};

}  // namespace zandor::test
