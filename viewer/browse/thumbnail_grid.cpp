#include "viewer/browse/thumbnail_grid.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include "platform/desktop/qt_text.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/browse/folder_listing.h"
#include "viewer/model/current_design.h"
#include "viewer/shared/thumbnail_cell.h"

namespace zandor {
namespace {

constexpr int kCell = ThumbnailCell::kSide;
constexpr int kMargin = 3;
constexpr int kScrollStep = (kCell + 2) / 3;  // a notch of the wheel is three steps, and so a row

}  // namespace

ThumbnailGrid::ThumbnailGrid(const ViewerContext& context, const FolderListing& listing, QMenu& menu)
    : thumbnails_(context.thumbnails), design_(context.design), listing_(listing), menu_(menu) {
    setObjectName("sbLirse");
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kScrollStep);
    setMinimumWidth(kCell + 2 * (kMargin + frameWidth()) + verticalScrollBar()->sizeHint().width());

    connect(&listing, &FolderListing::rowsInserted, this, &ThumbnailGrid::BuildThumbnailGrid);
    connect(&listing, &FolderListing::modelReset, this, &ThumbnailGrid::reloadCells);
    connect(&listing, &FolderListing::rowsMoved, this, &ThumbnailGrid::reloadCells);
    connect(&design_, &CurrentDesign::refreshed, this, [this] { reloadCell(MiniaturaEmbIndex()); });
}

int ThumbnailGrid::MiniaturaEmbIndex() const {
    return listing_.rowOf(design_.FileName());
}

void ThumbnailGrid::FocusThumbnailCell(int index) {
    if (index < 0 || index >= listing_.rowCount() || !isVisible())
        return;
    scrollTo(index);
    cellAt(index).setFocus();
}

void ThumbnailGrid::showEvent(QShowEvent* /*event*/) {
    BuildThumbnailGrid();
}

void ThumbnailGrid::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        releaseCells([](int) { return true; });
}

void ThumbnailGrid::resizeEvent(QResizeEvent* /*event*/) {
    BuildThumbnailGrid();
}

void ThumbnailGrid::scrollContentsBy(int /*dx*/, int /*dy*/) {
    placeCells();
}

// A cell passes its keys on to the grid.
void ThumbnailGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ThumbnailClick(focusedIndex());
        case Qt::Key_Left:
        case Qt::Key_Up:
            return SelectThumbnailCell(MiniaturaEmbIndex() - 1);
        case Qt::Key_Right:
        case Qt::Key_Down:
            return SelectThumbnailCell(MiniaturaEmbIndex() + 1);
        default:
            return QAbstractScrollArea::keyPressEvent(event);
    }
}

// Cells come and go, so the whole grid is a single stop for the Tab key.
void ThumbnailGrid::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        FocusThumbnailCell(std::max(MiniaturaEmbIndex(), 0));
}

bool ThumbnailGrid::focusNextPrevChild(bool next) {
    setFocus();
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void ThumbnailGrid::SelectThumbnailCell(int index) {
    if (index < 0 || index >= listing_.rowCount())
        return;
    FocusThumbnailCell(index);
    design_.SetFileName(Path(listing_.at(index)));
}

void ThumbnailGrid::ThumbnailClick(int index) {
    if (index >= 0 && index == MiniaturaEmbIndex())
        design_.RefreshDesignPanel();
    else
        SelectThumbnailCell(index);
}

int ThumbnailGrid::focusedIndex() const {
    const auto found = std::ranges::find_if(cells_, [focused = window()->focusWidget()](const auto& entry) {
        return &entry.second->picture() == focused;
    });
    return found == cells_.end() ? -1 : found->first;
}

void ThumbnailGrid::BuildThumbnailGrid() {
    QScrollBar& bar = *verticalScrollBar();
    const int firstInView = bar.value() / kCell * columns_;
    const int columns = std::max((viewport()->width() - kMargin) / kCell, 1);
    const bool reflowed = std::exchange(columns_, columns) != columns;

    const int rows = (listing_.rowCount() + columns_ - 1) / columns_;
    bar.setPageStep(viewport()->height());
    bar.setRange(0, std::max(rows * kCell + 2 * kMargin - viewport()->height(), 0));
    if (reflowed)
        bar.setValue(topOf(firstInView) - kMargin);
    placeCells();
}

void ThumbnailGrid::reloadCells() {
    // The cell that has the focus may be about to show another design.
    if (const int focused = focusedIndex(); focused >= 0 && focused != MiniaturaEmbIndex())
        setFocus();
    releaseCells([this](int index) { return index >= listing_.rowCount(); });
    for (const auto& [index, cell] : cells_)
        reloadCell(index);
    BuildThumbnailGrid();
    if (hasFocus())
        FocusThumbnailCell(MiniaturaEmbIndex());
}

void ThumbnailGrid::reloadCell(int index) {
    if (const auto found = cells_.find(index); found != cells_.end())
        found->second->picture().loadInBackground(toText(listing_.at(index)));
}

void ThumbnailGrid::placeCells() {
    if (!isVisible())
        return;
    const int top = verticalScrollBar()->value();
    const int first = std::max(top - kMargin, 0) / kCell * columns_;
    const int end =
        std::min(((top + viewport()->height() - kMargin - 1) / kCell + 1) * columns_, listing_.rowCount());
    releaseCells([=, focused = focusedIndex()](int index) {
        return index != focused && (index < first || index >= end);
    });
    for (int index = first; index < end; ++index)
        cellAt(index);
    for (const auto& [index, cell] : cells_) {
        cell->move(kMargin + index % columns_ * kCell, topOf(index) - top);
        cell->show();
    }
}

ThumbnailCell& ThumbnailGrid::cellAt(int index) {
    if (const auto found = cells_.find(index); found != cells_.end())
        return *found->second;

    if (spareCells_.empty())
        spareCells_.push_back(newCell());
    ThumbnailCell* cell = cells_[index] = spareCells_.back();
    spareCells_.pop_back();
    cell->setObjectName("MiniaturaPanel" + QString::number(index));
    cell->picture().setObjectName("MiniaturaEmb" + QString::number(index));
    reloadCell(index);
    return *cell;
}

ThumbnailCell* ThumbnailGrid::newCell() {
    auto* cell = new ThumbnailCell(thumbnails_, viewport());
    const auto index = [this, cell] {
        const auto found = std::ranges::find(cells_, cell, &decltype(cells_)::value_type::second);
        return found == cells_.end() ? -1 : found->first;
    };
    connect(&cell->picture(), &TEmbThumbnail::clicked, this, [this, index] { ThumbnailClick(index()); });
    cell->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cell, &QWidget::customContextMenuRequested, this, [this, cell, index](const QPoint& point) {
        const QPoint onScreen = cell->mapToGlobal(point);
        SelectThumbnailCell(index());
        menu_.popup(onScreen);
    });
    return cell;
}

// They are kept for other designs rather than deleted, since one of them may be handling an event.
void ThumbnailGrid::releaseCells(const std::function<bool(int)>& unwanted) {
    if (const int focused = focusedIndex(); focused >= 0 && unwanted(focused))
        setFocus();
    std::erase_if(cells_, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (!unwanted(index))
            return false;
        cell->hide();
        cell->setObjectName(QString());
        cell->picture().setObjectName(QString());
        spareCells_.push_back(cell);
        return true;
    });
}

int ThumbnailGrid::topOf(int index) const {
    return kMargin + index / columns_ * kCell;
}

void ThumbnailGrid::scrollTo(int index) {
    QScrollBar& bar = *verticalScrollBar();
    const int lowest = topOf(index) + kCell + kMargin - viewport()->height();
    bar.setValue(std::min(std::max(bar.value(), lowest), topOf(index) - kMargin));
}

}  // namespace zandor
