#include "viewer/window/file_menus.h"

#include <QMenu>

#include "viewer/drive/drive_pane.h"
#include "viewer/files/file_commands.h"
#include "viewer/model/current_design.h"
#include "viewer/order/service_order_link.h"
#include "viewer/search/search_pane.h"
#include "viewer/window/design_side.h"

namespace zandor {
namespace {

/// `condition` is asked each time that the menu opens.
void addEnabledWhile(QMenu& menu, const std::function<bool()>& condition, const QList<QAction*>& commands) {
    menu.addActions(commands);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [condition, commands] {
        const bool holds = condition();
        for (QAction* command : commands)
            command->setEnabled(holds);
    });
}

std::function<bool()> fileExists(const CurrentDesign& design) {
    return [&design] { return platform::fileExists(design.FileName()); };
}

}  // namespace

void fillFileMenu(QMenu& menu, FileCommands& files, const DesignSide& side, const CurrentDesign& design) {
    addEnabledWhile(
        menu, fileExists(design),
        {side.drive().newSendCommand(), files.newDeleteCommand(), files.newCopyAsCommand("Cpiararquivo1"),
         files.newCopyPathCommand("pmItemCopiarEndereco")});
    side.orderLink().addUseCommandTo(menu);
    QMenu* openWith = menu.addMenu("Abrir com");
    openWith->addAction(QString());
    openWith->menuAction()->setVisible(false);
    side.orderLink().addSendCommandTo(menu);
}

void fillSearchMenu(const SearchPane& search, FileCommands& files, const CurrentDesign& design) {
    addEnabledWhile(search.menu(), [&search] { return search.hasSelectedRow(); },
                    {files.newShowInExplorerCommand(), files.newCopyPathCommand("pmCopiarEnderecoPesquisa")});
    addEnabledWhile(search.menu(), fileExists(design), {files.newCopyAsCommand("SalvarCpiadoArquivo1")});
}

}  // namespace zandor
