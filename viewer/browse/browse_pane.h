#pragma once

#include <QWidget>

#include "viewer/browse/folder_listing.h"
#include "viewer/model/context.h"

class QMenu;
class QTabWidget;

namespace zandor {

class FileList;
class FolderTree;
class FormStorage;
class LimitBar;
class TFFolder;
class TFormMSGGMoniatura;
class ThumbnailTab;

/// The tabs on which the user finds a design, with the limit bar below them.
class BrowsePane : public QWidget {
    Q_OBJECT

public:
    /// `listing` must outlive the pane.
    BrowsePane(const ViewerContext& context, FolderListing& listing, FormStorage& storage,
               TFFolder& folderWindow, TFormMSGGMoniatura& progress);

    /// The third tab, "Pesquisa". The limit bar hides on it.
    void addSearchTab(QWidget* page);

    /// "pmMiniatura", which opens on the cells and on the file list once the design under the mouse has
    /// become the current one. It is empty at first.
    QMenu& fileMenu() const { return *pmMiniatura; }

    /// Opens `design` and its folder. Without one it opens the folder of the last run, or the examples.
    void begin(const Path& design);

    /// Gives the focus to the current design's entry or cell. Does nothing on the search tab.
    void focusSelection();

private:
    QWidget* newExplorerTab(FormStorage& storage);
    void reportProgress(TFormMSGGMoniatura& progress);
    Path startingFolder() const;
    void tabChanged();
    void followFolder();
    void RefreshFileList();
    void list();

    const ViewerContext& context_;
    FolderListing& listing_;
    QMenu* pmMiniatura;
    QTabWidget* PageControl;
    FolderTree* shTree;
    FileList* FileListBox;
    ThumbnailTab* thumbnailTab_;
    LimitBar* pLimite;
    Path lastRunsFolder_;
    bool wasOnThumbnails_ = false;
};

}  // namespace zandor
