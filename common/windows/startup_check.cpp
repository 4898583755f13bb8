#include "common/windows/startup_check.h"

#include "common/constants.h"
#include "common/data/connection.h"
#include "common/data/engine.h"
#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"

namespace zandor {
namespace {

bool refuse(QWidget* owner, const QString& reason, const std::function<void()>& beforeMessage) {
    if (beforeMessage)
        beforeMessage();
    showError(owner, "Erro de inicialização", reason + "O programa será fechado.");
    return false;
}

}  // namespace

bool checkDatabaseFile(QWidget* owner, const Common& folders, Connection& connection,
                       const std::function<void()>& beforeMessage) {
    if (!platform::fileExists(databaseFile(folders)))
        return refuse(owner, "O arquivo do banco de dados não encontrado na pasta do sistema!\n\r",
                      beforeMessage);
    connection.SetDatabase(databaseFile(folders));
    return true;
}

bool checkEngineFiles(QWidget* owner, const Common& folders, Connection& connection,
                      const std::function<void()>& beforeMessage) {
    if (!engineIsComplete(engineFolder(folders))) {
        return refuse(owner,
                      "Arquivo do servidor de banco de dados não encontrado na pasta do sistema!\n\r" +
                          shownPath(folders.InstallDir) + UnitConst::kLineBreak,
                      beforeMessage);
    }
    connection.SetClientLibrary(engineFolder(folders));
    return true;
}

}  // namespace zandor
