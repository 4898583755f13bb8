#include "common/windows/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QThread>

#include "common/windows/messages.h"
#include "platform/desktop/regional.h"

namespace zandor {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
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
