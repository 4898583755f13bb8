#pragma once

#include <QWidget>

#include "viewer/model/context.h"

class QMenu;
class QToolButton;

namespace zandor {

class FolderListing;
class FormStorage;
class TFFolder;
class ThumbnailGrid;

/// The tab "Miniatura": the grid, the current design's path, and the folder tree while it is docked.
class ThumbnailTab : public QWidget {
public:
    ThumbnailTab(const ViewerContext& context, const FolderListing& listing, QMenu& menu,
                 TFFolder& folderWindow, FormStorage& storage);

    /// Scrolls to the current design's cell and gives it the focus.
    void focusCurrentCell();

private:
    QWidget* newSplitter(FormStorage& storage);
    QLayout* newBottomLine(const CurrentDesign& design);
    void btnFoldeMiniaturaClick();
    void placeFolderTree();

    ViewerConfig& config_;
    TFFolder& folderWindow_;
    ThumbnailGrid* sbLirse;
    QWidget* PanelMiniaturaExplorer;
    QToolButton* btnFoldeMiniatura;
    QToolButton* btnFolde;
};

}  // namespace zandor
