#include "viewer/files/file_commands.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/shell.h"
#include "viewer/art/icons.h"
#include "viewer/model/context.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_folder.h"
#include "viewer/shared/file_operations.h"

namespace zandor {
namespace {

std::optional<QString> filterFor(std::string_view extension) {
    constexpr std::pair<std::string_view, const char*> kFilters[] = {{".DST", "DST Tajima (*.dst)"},
                                                                     {".JEF", "JEF Janome (*.jef)"},
                                                                     {".PES", "PES Brother (*.pes)"},
                                                                     {".EXP", "EXP Melco (*.exp)"}};
    for (const auto& [type, filter] : kFilters) {
        if (type == extension)
            return filter;
    }
    return std::nullopt;
}

}  // namespace

FileCommands::FileCommands(const ViewerContext& context, TFormMSGCopy& notice, QWidget* mainWindow)
    : QObject(mainWindow), context_(context), notice_(notice), window_(mainWindow) {}

QAction* FileCommands::newCopyAsCommand(const QString& objectName) {
    return newCommand(newAction(this, objectName, "Salvar Cópia do Arquivo ...", "save"),
                      &FileCommands::copyAs);
}

QAction* FileCommands::newCopyPathCommand(const QString& objectName) {
    return newCommand(newAction(this, objectName, "Cópiar Endereço do Arquivo", "copy"),
                      &FileCommands::copyPath);
}

QAction* FileCommands::newDeleteCommand() {
    return newCommand(newAction(this, "Deletar1", "Deletar Arquivo", "delete"), &FileCommands::deleteDesign);
}

QAction* FileCommands::newShowInExplorerCommand() {
    return newCommand(newAction(this, "pmAbriLA", "Abrir Local do Arquivo", "folder_open"),
                      &FileCommands::showInExplorer);
}

QAction* FileCommands::newCommand(QAction* action, void (FileCommands::*work)()) {
    connect(action, &QAction::triggered, this, guarded(window_, [this, work] { (this->*work)(); }));
    return action;
}

void FileCommands::copyAs() {
    const Path design = context_.design.FileName();
    if (!platform::fileExists(design))
        return;

    if (SaveDialogFile == nullptr) {
        SaveDialogFile =
            named<QFileDialog>("SaveDialogFile", window_, "Salvar Cópia do Arquivo", QDir::homePath());
        SaveDialogFile->setAcceptMode(QFileDialog::AcceptSave);
        SaveDialogFile->setOption(QFileDialog::DontConfirmOverwrite);  // the copy itself asks
    }
    const std::string extension = platform::upperExtension(design);
    if (const auto filter = filterFor(extension))
        SaveDialogFile->setNameFilter(*filter);
    SaveDialogFile->selectFile(toText(design.filename()));
    if (SaveDialogFile->exec() != QDialog::Accepted)
        return;

    // The dialog would take "rosa.v2" for a whole name, and the colours would then replace "rosa.rgb".
    Path target = toPath(SaveDialogFile->selectedFiles().value(0));
    if (platform::upperExtension(target) != extension)
        target += extension;
    FileOperationCopy(design, target, notice_);
}

void FileCommands::copyPath() {
    // Text cannot carry a byte that is not UTF-8, so the address goes along in full.
    auto* address = new QMimeData;
    address->setText(shownPath(context_.design.FileName()));
    address->setUrls({fileAddress(context_.design.FileName())});
    QGuiApplication::clipboard()->setMimeData(address);
}

void FileCommands::deleteDesign() {
    if (FileOperationDelete(Path(context_.design.FileName()), window_))
        context_.folder.listAgain();
}

void FileCommands::showInExplorer() {
    platform::showInFileManager(context_.design.FileName());
}

}  // namespace zandor
