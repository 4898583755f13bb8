#include "viewer/browse/folder_tree.h"

#include <QHeaderView>

#include "viewer/browse/folder_model.h"
#include "viewer/model/current_folder.h"

namespace zandor {
namespace {

constexpr int kIndentation = 14;

}  // namespace

FolderTree::FolderTree(FolderModel& folders, CurrentFolder& folder) : folders_(folders), folder_(folder) {
    setObjectName("shTree");
    setModel(&folders);
    setHeaderHidden(true);
    setIndentation(kIndentation);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);  // its first click has unfolded the folder
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& node) {
        unfold(node);
        OpenTreeFolder();
    });
    connect(&folder, &CurrentFolder::listingOutdated, this, &FolderTree::showOpenFolder);
}

void FolderTree::focusInEvent(QFocusEvent* event) {
    folder_.SetFolderOpenAllowed(true);
    QTreeView::focusInEvent(event);
}

void FolderTree::keyPressEvent(QKeyEvent* event) {
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    if (currentIndex() == before)
        return;
    if (expandsOnSelection_)
        unfold(currentIndex());
    OpenTreeFolder();
}

void FolderTree::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    showOpenFolder();
}

// Deep folders scroll sideways, and short names are still marked and clicked across the whole width.
void FolderTree::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    header()->setMinimumSectionSize(viewport()->width());
    resizeColumnToContents(0);
}

void FolderTree::OpenTreeFolder() {
    if (folder_.FolderOpenAllowed() && currentIndex().isValid())
        folder_.SetPathName(folders_.pathOf(currentIndex()));
}

// The folder is read anew, since nothing tells of a drive that has been mounted on it.
void FolderTree::unfold(const QModelIndex& node) {
    folders_.refresh(node);
    expand(node);
}

void FolderTree::showOpenFolder() {
    if (!isVisible() || folders_.pathOf(currentIndex()) / "" == folder_.PathName())
        return;
    const QModelIndex node = folders_.reveal(folder_.PathName());
    setCurrentIndex(node);
    expand(node);
    scrollTo(node, PositionAtCenter);
}

}  // namespace zandor
