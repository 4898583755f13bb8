#pragma once

#include <QListView>

class QMenu;

namespace zandor {

class CurrentDesign;
class FolderListing;

/// The names of the listed designs. Its selection is the current design, whichever of the two changes.
class FileList : public QListView {
public:
    FileList(FolderListing& listing, CurrentDesign& design, QMenu& menu);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void selectCurrentDesign();

    const FolderListing& listing_;
    CurrentDesign& design_;
    QMenu& menu_;
};

}  // namespace zandor
