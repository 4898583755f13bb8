#pragma once

#include <functional>

#include <QLocalServer>
#include <QString>

#include "platform/files.h"

// Programs of one user find each other's main windows by class name and send them messages. A class
// is a local socket in the user's private temporary folder; docs/service-order-link.md has the wire
// format.
namespace zandor::platform {

struct WindowMessage {
    /// Asks a window to come to the foreground.
    static constexpr int WM_SETFOCUS = 7;
    static constexpr int WM_USER = 1024;

    int id = 0;
    QString wParam;
    QString lParam;
};

/// Makes this process the holder of a window class, unless another running process is.
class WindowClass {
public:
    using Handler = std::function<void(const WindowMessage&)>;

    /// Throws FileError when the socket cannot be made.
    explicit WindowClass(const QString& name);

    bool isOurs() const { return server_.isListening(); }

    /// Messages that come while there is no handler are answered and dropped.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

private:
    void serve(QLocalSocket* peer);
    void answer(QLocalSocket* peer);

    Descriptor lock_;
    QLocalServer server_;
    Handler handler_;
};

/// Delivers the message without waiting for it to be handled. False when there is no such window.
bool postWindowMessage(const QString& windowClass, const WindowMessage& message);

/// Waits until the window has handled the message, or has taken too long over it. Meanwhile our own
/// windows repaint and get their messages, but no input. False when there is no such window.
bool sendWindowMessage(const QString& windowClass, const WindowMessage& message);

}  // namespace zandor::platform
