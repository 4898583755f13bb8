#include "common/windows/application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QIcon>
#include <QLibraryInfo>
#include <QThread>

#include "common/windows/messages.h"
#include "platform/desktop/regional.h"

namespace zandor {
namespace {

constexpr int kNoDesktop = 1;

QtMessageHandler toolkitMessages = nullptr;
std::string programName;

/// The toolkit's one fatal message while it starts is that it found no display, and it would end in an
/// abort with the advice to reinstall.
void endWithoutDesktop(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg)
        return toolkitMessages(type, context, message);
    std::fprintf(stderr,
                 "%s: needs a desktop session to show its windows, and could reach none. "
                 "Start it again from a desktop session.\n",
                 programName.c_str());
    std::fflush(stderr);
    std::_Exit(kNoDesktop);
}

int& watchingTheStart(int& argc, char** argv) {
    programName = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "zandor";
    toolkitMessages = qInstallMessageHandler(endWithoutDesktop);
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(watchingTheStart(argc, argv), argv) {
    qInstallMessageHandler(toolkitMessages);
    setWindowIcon(QIcon(":/zandor.svg"));
    QLocale::setDefault(platform::regionalLocale());
    if (stockTexts_.load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&stockTexts_);
}

QString Application::firstArgument() {
    return arguments().value(1);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (QThread::currentThread() != thread())
            throw;
        showStandardError(activeWindow(), error);
        return true;
    }
}

}  // namespace zandor
