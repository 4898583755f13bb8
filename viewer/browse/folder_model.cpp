#include "viewer/browse/folder_model.h"

#include <algorithm>
#include <set>

#include <QDir>

#include "common/folders.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"
#include "platform/folder_list.h"
#include "viewer/art/icons.h"

namespace zandor {
namespace {

Path withoutDelimiter(const Path& folder) {
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace

Path examplesFolder(const Common& folders) {
    return folders.CommonDataDir / "Exemplos";
}

bool isWithin(const Path& path, const Path& folder) {
    const Path start = withoutDelimiter(folder);
    return !start.empty() && std::ranges::mismatch(start, path).in1 == start.end();
}

struct FolderModel::Node : QStandardItem {
    Node(Path folder, const QString& caption, const QIcon& icon)
        : QStandardItem(icon, caption), path(std::move(folder)) {}

    Node& nodeIn(int row) const { return static_cast<Node&>(*child(row)); }

    Node* find(const Path& subfolder) const {
        for (int row = 0; row < rowCount(); ++row) {
            if (nodeIn(row).path == subfolder)
                return &nodeIn(row);
        }
        return nullptr;
    }

    bool looksFilled() {
        if (!guess)
            guess = platform::mayHaveSubfolders(path);
        return *guess;
    }

    const Path path;
    bool isRead = false;
    std::optional<bool> guess;  ///< whether it has subfolders, until it is read
};

FolderModel::FolderModel(const Common& folders, QObject* parent)
    : QStandardItemModel(parent), folderIcon_(viewerIcon("folder")) {
    setObjectName("LMDShellFolder");
    addRoot(examplesFolder(folders), "Exemplos", folderIcon_);
    addRoot(toPath(QDir::homePath()), "Pasta pessoal", folderIcon_);
    addRoot(toPath(QDir::rootPath()), "Computador", viewerIcon("computer"));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            [this](const QString& folder) { refresh(toPath(folder)); });
}

Path FolderModel::pathOf(const QModelIndex& index) const {
    const Node* node = nodeAt(index);
    return node != nullptr ? node->path : Path();
}

QModelIndex FolderModel::reveal(const Path& folder, const QModelIndex& start) {
    Node* node = start.isValid() ? nodeAt(start) : nearestRoot(folder);
    if (node == nullptr)
        return {};
    for (const Path& name : withoutDelimiter(folder).lexically_relative(node->path)) {
        if (name == ".")
            break;
        const Path next = node->path / name;
        if (node->find(next) == nullptr)
            read(*node, next);
        node = node->find(next);
        if (node == nullptr)
            return {};
    }
    return node->index();
}

void FolderModel::refresh(const QModelIndex& index) {
    if (Node* node = nodeAt(index))
        read(*node);
}

void FolderModel::refresh(const Path& folder) {
    refreshBelow(*invisibleRootItem(), folder);
}

bool FolderModel::hasChildren(const QModelIndex& parent) const {
    return canFetchMore(parent) ? nodeAt(parent)->looksFilled() : QStandardItemModel::hasChildren(parent);
}

bool FolderModel::canFetchMore(const QModelIndex& parent) const {
    return parent.isValid() && !nodeAt(parent)->isRead;
}

void FolderModel::fetchMore(const QModelIndex& parent) {
    refresh(parent);
}

FolderModel::Node* FolderModel::nodeAt(const QModelIndex& index) const {
    return static_cast<Node*>(itemFromIndex(index));
}

void FolderModel::addRoot(const Path& folder, const QString& caption, const QIcon& icon) {
    if (!platform::folderExists(folder))
        return;
    auto* root = new Node(withoutDelimiter(folder.lexically_normal()), caption, icon);
    root->setEditable(false);
    root->setDragEnabled(false);
    appendRow(root);
}

// The roots are in the order of their depth.
FolderModel::Node* FolderModel::nearestRoot(const Path& folder) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (Node* root = nodeAt(index(row, 0)); isWithin(folder, root->path))
            return root;
    }
    return nullptr;
}

void FolderModel::read(Node& node, const Path& alsoShown) {
    node.isRead = true;
    // Qt's watcher takes names as UTF-8 only, so a folder with another name is read again only when the
    // user asks for it.
    if (platform::folderExists(node.path) && isUtf8(node.path))
        watcher_.addPath(toText(node.path));

    const std::vector<Path> listed = platform::subfoldersOf(node.path);
    std::set<Path> shown(listed.begin(), listed.end());
    if (platform::folderExists(alsoShown))
        shown.insert(alsoShown);
    for (int row = node.rowCount() - 1; row >= 0; --row) {
        const Path& path = node.nodeIn(row).path;
        if (shown.contains(path) || platform::folderExists(path))
            shown.insert(path);
        else
            node.removeRow(row);
    }

    std::vector<Path> sorted(shown.begin(), shown.end());
    platform::sortByName(sorted);
    for (int row = 0; const Path& path : sorted) {
        if (row == node.rowCount() || node.nodeIn(row).path != path)
            node.insertRow(row, new Node(path, shownPath(path.filename()), folderIcon_));
        ++row;
    }
}

void FolderModel::refreshBelow(const QStandardItem& parent, const Path& folder) {
    for (int row = 0; row < parent.rowCount(); ++row) {
        auto& node = static_cast<Node&>(*parent.child(row));
        if (node.path == folder)
            read(node);
        else if (isWithin(folder, node.path))
            refreshBelow(node, folder);
    }
}

}  // namespace zandor
