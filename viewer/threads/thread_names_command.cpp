#include "viewer/threads/thread_names_command.h"

#include <QAction>

#include "common/net/monthly_log.h"
#include "common/windows/messages.h"
#include "platform/desktop/regional.h"
#include "platform/folders.h"
#include "viewer/art/icons.h"
#include "viewer/model/current_design.h"
#include "viewer/threads/thread_names_window.h"

namespace zandor {

QAction* newThreadNamesCommand(const CurrentDesign& design, TfDefinirCores& window) {
    QAction* command = newAction(&window, "Definirlinhaspadro1", "Definir linha(s) padrão", "threads");
    command->setIconText("Definir cores");
    command->setToolTip("Definir cores");
    enableWithDesign(*command, design);

    const auto open = [&window] {
        const QString now = platform::formatDateTime(QDateTime::currentDateTime());
        AppendMonthlyLog("wqm", platform::GetAppDataFolder(), now + "Main>btnDefenirCorLinha>Clique");
        window.OpenThreadNames();
    };
    QObject::connect(command, &QAction::triggered, &window, guarded(window.parentWidget(), open));
    return command;
}

}  // namespace zandor
