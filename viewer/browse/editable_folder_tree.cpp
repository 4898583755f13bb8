#include "viewer/browse/editable_folder_tree.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QInputDialog>
#include <QMimeData>
#include <QTimer>

#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/trash.h"
#include "viewer/art/icons.h"
#include "viewer/browse/folder_model.h"
#include "viewer/model/current_folder.h"

namespace zandor {
namespace {

constexpr char kCaption[] = "Pasta";

QString quotedName(const Path& folder) {
    return '"' + shownPath(folder.has_filename() ? folder.filename() : folder) + '"';
}

}  // namespace

EditableFolderTree::EditableFolderTree(FolderModel& folders, CurrentFolder& folder)
    : FolderTree(folders, folder) {
    setDragDropMode(DragDrop);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    addCommand("pmAbrirPasta", "Abrir no gerenciador de arquivos", "folder_open",
               [](const Path& chosen) { platform::openWithDesktop(chosen); });
    newFolder_ = addCommand("pmNovaPasta", "Criar Nova Pasta", "folder",
                            [this](const Path& chosen) { makeFolderIn(chosen); });
    rename_ =
        addCommand("pmRenomearPasta", "Renomear", "rename", [this](const Path& chosen) { rename(chosen); });
    remove_ =
        addCommand("pmExcluirPasta", "Excluir", "delete", [this](const Path& chosen) { remove(chosen); });
    rename_->setShortcut(Qt::Key_F2);
    rename_->setShortcutContext(Qt::WidgetShortcut);
}

QAction* EditableFolderTree::addCommand(const QString& name, const QString& caption, const QString& icon,
                                        std::function<void(const Path&)> work) {
    QAction* command = newAction(this, name, caption, icon);
    connect(command, &QAction::triggered, this, guarded(this, [this, work = std::move(work)] {
                if (currentIndex().isValid())
                    work(folders().pathOf(currentIndex()));
            }));
    addAction(command);
    return command;
}

void EditableFolderTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    FolderTree::currentChanged(current, previous);
    const bool isBelowARoot = current.parent().isValid();
    rename_->setEnabled(isBelowARoot);
    remove_->setEnabled(isBelowARoot);
}

std::optional<Path> EditableFolderTree::askName(const QString& caption, const QString& proposal) {
    bool confirmed = false;
    const QString name =
        QInputDialog::getText(this, caption, "Nome da pasta:", QLineEdit::Normal, proposal, &confirmed)
            .trimmed();
    if (!confirmed || name.isEmpty())
        return std::nullopt;
    if (name.contains('/') || name == "." || name == "..")
        throw std::invalid_argument("Nome de pasta inválido: " + shownText(name).toStdString());
    return toPath(name);
}

void EditableFolderTree::makeFolderIn(const Path& parent) {
    if (const auto name = askName(newFolder_->text(), "Nova pasta")) {
        if (platform::nameIsTaken(parent / *name))
            throw FileError(parent / *name, std::errc::file_exists);
        platform::makeFolders(parent / *name);
        folders().refresh(parent);
        expand(currentIndex());
    }
}

void EditableFolderTree::rename(const Path& folder) {
    // A name with bytes that are not UTF-8 is offered as it shows; taken as it stands, it is no new name.
    if (const auto name = askName(rename_->text(), shownPath(folder.filename()));
        name && *name != folder.filename() && shownPath(*name) != shownPath(folder.filename()))
        move(folder, folder.parent_path() / *name);
}

void EditableFolderTree::remove(const Path& folder) {
    if (!askYesOrNo(this, kCaption,
                    "Mover a pasta " + quotedName(folder) + " e tudo o que ela contém para a lixeira?"))
        return;
    platform::moveToTrash(folder);
    folders().refresh(folder.parent_path());
    if (isWithin(openFolder().PathName(), folder))
        openFolder().SetPathName(folder.parent_path());
}

// A drag is easily made by a slip of the hand, so it asks.
void EditableFolderTree::moveInto(const Path& folder, const Path& target) {
    if (askYesOrNo(this, kCaption,
                   "Mover a pasta " + quotedName(folder) + " para " + quotedName(target) + "?"))
        move(folder, target / folder.filename());
}

void EditableFolderTree::move(const Path& from, const Path& to) {
    platform::moveFile(from, to);
    folders().refresh(from.parent_path());
    folders().refresh(to.parent_path());
    if (const Path open = openFolder().PathName(); isWithin(open, from))
        openFolder().SetPathName((to / open.lexically_relative(from)).lexically_normal());
}

void EditableFolderTree::startDrag(Qt::DropActions /*supported*/) {
    auto* content = new QMimeData;
    content->setUrls({fileAddress(folders().pathOf(currentIndex()))});
    auto* drag = new QDrag(this);
    drag->setMimeData(content);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

/// Nothing unless a folder is being dragged over a folder into which it can go.
std::optional<Path> EditableFolderTree::folderDroppedBy(const QDropEvent& event) const {
    const Path target = folders().pathOf(indexAt(event.position().toPoint()));
    const Path folder = pathOfAddress(event.mimeData()->urls().value(0));
    if (target.empty() || !folder.has_filename() || !platform::folderExists(folder) ||
        isWithin(target, folder) || target == folder.parent_path())
        return std::nullopt;
    return folder;
}

void EditableFolderTree::dragEnterEvent(QDragEnterEvent* event) {
    event->setAccepted(event->mimeData()->urls().size() == 1);
}

void EditableFolderTree::dragMoveEvent(QDragMoveEvent* event) {
    event->setAccepted(folderDroppedBy(*event).has_value());
}

void EditableFolderTree::dropEvent(QDropEvent* event) {
    const auto folder = folderDroppedBy(*event);
    if (!folder)
        return;
    // Answered as a copy, or the source would delete what it takes to have been moved already.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The question waits until the drag has let go of the mouse.
    const Path target = folders().pathOf(indexAt(event->position().toPoint()));
    QTimer::singleShot(0, this, guarded(this, [this, folder, target] { moveInto(*folder, target); }));
}

}  // namespace zandor
