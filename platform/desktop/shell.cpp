#include "platform/desktop/shell.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>

#include "platform/desktop/qt_text.h"

namespace zandor::platform {
namespace {

constexpr const char* kOpener = "xdg-open";

/// An absolute path cannot be taken for an option or an address.
QString absoluteText(const Path& file) {
    return toText(std::filesystem::absolute(file));
}

}  // namespace

bool startProgram(const Path& program, const QStringList& arguments) {
    return !program.empty() && QProcess::startDetached(toText(program), arguments);
}

bool openWithDesktop(const Path& file) {
    return !file.empty() && startProgram(kOpener, {absoluteText(file)});
}

bool openWithDesktop(const QUrl& address) {
    return startProgram(kOpener, {address.toString(QUrl::FullyEncoded)});
}

void showInFileManager(const Path& file) {
    const Path folder = std::filesystem::absolute(file).parent_path();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openWithDesktop(folder);
        return;
    }

    auto request =
        QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems");
    request << QStringList{QUrl::fromLocalFile(absoluteText(file)).toString(QUrl::FullyEncoded)} << QString();
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(request), QCoreApplication::instance());
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer, [answer, folder] {
        if (answer->isError())
            openWithDesktop(folder);
        answer->deleteLater();
    });
}

}  // namespace zandor::platform
