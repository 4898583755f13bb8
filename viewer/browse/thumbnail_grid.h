#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QAbstractScrollArea>

#include "viewer/model/context.h"

class QMenu;

namespace zandor {

class FolderListing;
class ThumbnailCell;

/// The listed designs as thumbnails. Only those in view have a cell, so a folder of thousands costs no
/// more than a screenful.
class ThumbnailGrid : public QAbstractScrollArea {
public:
    ThumbnailGrid(const ViewerContext& context, const FolderListing& listing, QMenu& menu);

    /// The place of the current design in the grid; -1 for none.
    int MiniaturaEmbIndex() const;

    /// Scrolls to that design and gives its cell the focus. Does nothing for a place outside the grid.
    void FocusThumbnailCell(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void SelectThumbnailCell(int index);
    void ThumbnailClick(int index);
    int focusedIndex() const;

    void BuildThumbnailGrid();
    void reloadCells();
    void reloadCell(int index);
    void placeCells();
    ThumbnailCell& cellAt(int index);
    ThumbnailCell* newCell();
    void releaseCells(const std::function<bool(int index)>& unwanted);

    int topOf(int index) const;
    void scrollTo(int index);

    ThumbnailLibrary& thumbnails_;
    CurrentDesign& design_;
    const FolderListing& listing_;
    QMenu& menu_;
    int columns_ = 1;
    std::map<int, ThumbnailCell*> cells_;  ///< by their place in the listing
    std::vector<ThumbnailCell*> spareCells_;
};

}  // namespace zandor
