#pragma once

#include <functional>
#include <optional>

#include "platform/files.h"
#include "viewer/browse/folder_tree.h"

namespace zandor {

/// A folder tree in which folders can also be made, renamed, deleted and dragged into each other. None
/// of that ever replaces anything.
class EditableFolderTree : public FolderTree {
public:
    EditableFolderTree(FolderModel& folders, CurrentFolder& folder);

    /// "Criar Nova Pasta", inside the selected folder.
    QAction& newFolderCommand() const { return *newFolder_; }

protected:
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QAction* addCommand(const QString& name, const QString& caption, const QString& icon,
                        std::function<void(const Path&)> work);
    std::optional<Path> askName(const QString& caption, const QString& proposal);
    std::optional<Path> folderDroppedBy(const QDropEvent& event) const;

    void makeFolderIn(const Path& parent);
    void rename(const Path& folder);
    void remove(const Path& folder);
    void moveInto(const Path& folder, const Path& target);
    void move(const Path& from, const Path& to);

    QAction* newFolder_;
    QAction* rename_;
    QAction* remove_;
};

}  // namespace zandor
