#include "common/windows/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QThread>

#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"

namespace zandor {
// Qt has taken out its own options when the first member is made. Its arguments() decodes the rest as
// UTF-8, which would lose the bytes of a file name that is not.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), firstArgument_(argc > 1 ? toText(argv[1]) : QString()) {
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
