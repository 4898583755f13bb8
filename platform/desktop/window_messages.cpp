#include "platform/desktop/window_messages.h"

#include <fcntl.h>
#include <sys/file.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>

#include "platform/desktop/qt_text.h"
#include "platform/folders.h"

namespace zandor::platform {
namespace {

constexpr int kDeliveryMs = 2'000;
constexpr int kHandlingMs = 15'000;
constexpr qint64 kLongestMessage = 64 * 1024;

QString socketOf(const QString& windowClass) {
    return toText(GetTempFolder() / toPath(windowClass + ".socket"));
}

QByteArray encode(const WindowMessage& message) {
    const QJsonObject object{{"message", message.id}, {"wParam", message.wParam}, {"lParam", message.lParam}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

WindowMessage decode(const QByteArray& line) {
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    return {object["message"].toInt(), object["wParam"].toString(), object["lParam"].toString()};
}

bool deliver(QLocalSocket& socket, const QString& windowClass, const WindowMessage& message) {
    socket.connectToServer(socketOf(windowClass));
    if (!socket.waitForConnected(kDeliveryMs))
        return false;
    socket.write(encode(message));
    return socket.waitForBytesWritten(kDeliveryMs);
}

}  // namespace

WindowClass::WindowClass(const QString& name) {
    // The lock decides between two programs that start at once, and the kernel frees it after a
    // crash, which the socket's file outlives.
    const QString socket = socketOf(name);
    const Path lockFile = toPath(socket + ".lock");
    lock_ = Descriptor(open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock_)
        throw FileError::last(lockFile);
    if (flock(lock_.number(), LOCK_EX | LOCK_NB) != 0)
        return;

    QLocalServer::removeServer(socket);
    if (!server_.listen(socket))
        throw FileError(toPath(socket), std::errc::io_error);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection())
            serve(peer);
    });
}

void WindowClass::serve(QLocalSocket* peer) {
    peer->setReadBufferSize(kLongestMessage);
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
        if (peer->canReadLine())
            answer(peer);
        else if (peer->bytesAvailable() >= kLongestMessage)
            peer->abort();
    });
}

void WindowClass::answer(QLocalSocket* peer) {
    // The handler may run an event loop, in which the peer must neither be heard again nor be deleted.
    QObject::disconnect(peer, nullptr, peer, nullptr);
    if (const WindowMessage message = decode(peer->readLine()); handler_)
        handler_(message);
    if (peer->state() == QLocalSocket::ConnectedState) {
        peer->write("\n");
        peer->flush();
    }
    peer->deleteLater();
}

bool postWindowMessage(const QString& windowClass, const WindowMessage& message) {
    QLocalSocket socket;
    return deliver(socket, windowClass, message);
}

bool sendWindowMessage(const QString& windowClass, const WindowMessage& message) {
    QLocalSocket socket;
    if (!deliver(socket, windowClass, message))
        return false;

    QEventLoop wait;
    QObject::connect(&socket, &QLocalSocket::readyRead, &wait, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &wait, &QEventLoop::quit);
    QTimer::singleShot(kHandlingMs, &wait, &QEventLoop::quit);
    if (socket.state() == QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}

}  // namespace zandor::platform
