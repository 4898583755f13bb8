#include "viewer/browse/file_list.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "viewer/browse/folder_listing.h"
#include "viewer/model/current_design.h"

namespace zandor {
namespace {

constexpr int kNarrowest = 120;

}  // namespace

FileList::FileList(FolderListing& listing, CurrentDesign& design, QMenu& menu)
    : listing_(listing), design_(design), menu_(menu) {
    setObjectName("FileListBox");
    setMinimumWidth(kNarrowest);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setModel(&listing);

    connect(&design, &CurrentDesign::FileNameChanged, this, &FileList::selectCurrentDesign);
    connect(&listing, &FolderListing::modelReset, this, &FileList::selectCurrentDesign);
    connect(&listing, &FolderListing::rowsInserted, this, &FileList::selectCurrentDesign);
}

void FileList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (!selected.isEmpty())
        design_.SetFileName(Path(listing_.at(selected.first().top())));
}

void FileList::contextMenuEvent(QContextMenuEvent* event) {
    if (const QModelIndex entry = indexAt(event->pos());
        entry.isValid() && event->reason() == QContextMenuEvent::Mouse)
        setCurrentIndex(entry);
    menu_.popup(event->globalPos());
}

void FileList::selectCurrentDesign() {
    const QModelIndex entry = listing_.index(listing_.rowOf(design_.FileName()));
    selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
}

}  // namespace zandor
