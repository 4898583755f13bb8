#include "common/windows/application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QIcon>
#include <QLibraryInfo>
#include <QThread>

#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"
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
                 "%s: precisa de uma sessão gráfica para mostrar suas janelas, e não encontrou nenhuma. "
                 "Inicie-o de novo a partir de uma sessão gráfica.\n",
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

// Qt has taken out its own options when the first member is made. Its arguments() decodes the rest as
// UTF-8, which would lose the bytes of a file name that is not.
Application::Application(int& argc, char** argv, QString errorCaption)
    : QApplication(watchingTheStart(argc, argv), argv),
      errorCaption_(std::move(errorCaption)),
      firstArgument_(argc > 1 ? toText(argv[1]) : QString()) {
    qInstallMessageHandler(toolkitMessages);
    setWindowIcon(QIcon(":/zandor.svg"));
    QLocale::setDefault(platform::regionalLocale());
    if (stockTexts_.load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&stockTexts_);
}

QString Application::firstArgument() {
    return static_cast<const Application*>(instance())->firstArgument_;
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
