#include "platform/desktop/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include "platform/desktop/qt_text.h"

namespace zandor::platform {
namespace {

constexpr const char* kOpener = "xdg-open";

/// An absolute path cannot be taken for an option or an address.
QString absoluteText(const Path& file) {
    return toText(std::filesystem::absolute(file));
}

}  // namespace

// QProcess would hand the arguments on as UTF-8, and so lose the bytes of a file name that is not.
bool startProgram(const Path& program, const QStringList& arguments) {
    if (program.empty())
        return false;
    std::vector<std::string> words{program.native()};
    for (const QString& argument : arguments)
        words.push_back(toPath(argument).native());
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);

    // The program gets none of this one's files and sockets, such as the database or the window messages'
    // socket, which it would hold open after this program ends.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure =
        posix_spawnp(&child, words.front().c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        return false;
    // It runs on by itself; the waiting only keeps it from lingering as a zombie once it ends.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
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
    request << QStringList{fileAddress(file).toString(QUrl::FullyEncoded)} << QString();
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(request), QCoreApplication::instance());
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer, [answer, folder] {
        if (answer->isError())
            openWithDesktop(folder);
        answer->deleteLater();
    });
}

}  // namespace zandor::platform
