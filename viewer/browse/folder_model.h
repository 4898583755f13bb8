#pragma once

#include <QFileSystemWatcher>
#include <QStandardItemModel>

#include "platform/files.h"

namespace zandor {

struct Common;

/// Where the installation puts the example designs.
Path examplesFolder(const Common& folders);

/// Whether `path` is `folder` or lies somewhere below it.
bool isWithin(const Path& path, const Path& folder);

/// The file system's folders under three roots: the examples, the user's own folder and the whole
/// computer. A folder is read when it is first opened, and follows the disk from then on.
class FolderModel : public QStandardItemModel {
    Q_OBJECT

public:
    FolderModel(const Common& folders, QObject* parent);

    /// Without a delimiter at its end; empty for an invalid index.
    Path pathOf(const QModelIndex& index) const;

    /// The node of `folder` under the nearest root, or under `start`. Hidden folders on the way get one.
    QModelIndex reveal(const Path& folder, const QModelIndex& start = {});

    /// Reads the node's folder again. The nodes of the subfolders that are still there stay as they are.
    void refresh(const QModelIndex& index);
    /// The same for every node of that folder.
    void refresh(const Path& folder);

    bool hasChildren(const QModelIndex& parent) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Node;

    Node* nodeAt(const QModelIndex& index) const;
    void addRoot(const Path& folder, const QString& caption, const QIcon& icon);
    Node* nearestRoot(const Path& folder) const;
    void read(Node& node, const Path& alsoShown = {});
    void refreshBelow(const QStandardItem& parent, const Path& folder);

    QIcon folderIcon_;
    QFileSystemWatcher watcher_;
};

}  // namespace zandor
