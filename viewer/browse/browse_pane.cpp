#include "viewer/browse/browse_pane.h"

#include <QBoxLayout>
#include <QDir>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "viewer/art/icons.h"
#include "viewer/browse/file_list.h"
#include "viewer/browse/folder_model.h"
#include "viewer/browse/folder_tree.h"
#include "viewer/browse/folder_window.h"
#include "viewer/browse/limit_bar.h"
#include "viewer/browse/thumbnail_progress.h"
#include "viewer/browse/thumbnail_tab.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_folder.h"
#include "viewer/model/viewer_config.h"
#include "viewer/shared/form_storage.h"

namespace zandor {
namespace {

enum Tab { kExplorerTab, kThumbnailTab, kSearchTab };

constexpr int kFileListWidth = 240;

}  // namespace

BrowsePane::BrowsePane(const ViewerContext& context, FolderListing& listing, FormStorage& storage,
                       TFFolder& folderWindow, TFormMSGGMoniatura& progress)
    : context_(context),
      listing_(listing),
      pmMiniatura(named<QMenu>("pmMiniatura", this)),
      PageControl(named<QTabWidget>("PageControl")),
      shTree(new FolderTree(folderWindow.folders(), context.folder)),
      FileListBox(new FileList(listing_, context.design, *pmMiniatura)),
      thumbnailTab_(new ThumbnailTab(context, listing_, *pmMiniatura, folderWindow, storage)),
      pLimite(new LimitBar(storage)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(PageControl, 1);
    column->addWidget(pLimite);

    PageControl->addTab(newExplorerTab(storage), viewerIcon("folder_open"), "Explorer");
    PageControl->addTab(thumbnailTab_, viewerIcon("picture"), "Miniatura");
    PageControl->setCurrentIndex(context.config.TabIndex());
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this](int tab) { pLimite->setVisible(tab != kSearchTab); });

    // A run that ends before it has opened a folder leaves the stored one as it was.
    storage.keepText(
        "LMDShellFolder.RootFolder",
        [this] { return toText(listing_.folder().empty() ? lastRunsFolder_ : listing_.folder()); },
        [this](const QString& folder) { lastRunsFolder_ = toPath(folder); });

    connect(&context.folder, &CurrentFolder::listingOutdated, this, &BrowsePane::followFolder);
    connect(&context.design, &CurrentDesign::renamed, &listing_, &FolderListing::followRename);
    connect(pLimite, &LimitBar::listingWanted, this, &BrowsePane::RefreshFileList);
    reportProgress(progress);
}

void BrowsePane::addSearchTab(QWidget* page) {
    PageControl->addTab(page, viewerIcon("search"), "Pesquisa");
    PageControl->setCurrentIndex(context_.config.TabIndex());
}

void BrowsePane::begin(const Path& design) {
    wasOnThumbnails_ = PageControl->currentIndex() == kThumbnailTab;
    connect(PageControl, &QTabWidget::currentChanged, this, &BrowsePane::tabChanged);

    const Path file = design.empty() ? design : std::filesystem::absolute(design).lexically_normal();
    context_.folder.SetPathName(platform::folderExists(file.parent_path()) ? file.parent_path()
                                                                           : startingFolder());
    if (file.empty())
        return;
    context_.design.SetFileName(file);
    const auto showIt = [this, file] {
        if (context_.design.FileName() == file)
            focusSelection();
    };
    connect(&listing_, &FolderListing::finished, this, showIt, Qt::SingleShotConnection);
}

void BrowsePane::focusSelection() {
    if (PageControl->currentIndex() == kExplorerTab)
        FileListBox->setFocus();
    else if (PageControl->currentIndex() == kThumbnailTab)
        thumbnailTab_->focusCurrentCell();
}

QWidget* BrowsePane::newExplorerTab(FormStorage& storage) {
    auto* splitter = new QSplitter;
    splitter->setContentsMargins(QMargins() + 4);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(shTree);
    splitter->addWidget(FileListBox);
    splitter->handle(1)->setObjectName("Splitter1");
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({1, kFileListWidth});
    storage.keepWidth(*FileListBox, *splitter);
    return splitter;
}

void BrowsePane::reportProgress(TFormMSGGMoniatura& progress) {
    connect(&listing_, &FolderListing::started, &progress, [this, &progress] {
        if (thumbnailTab_->isVisible())
            progress.begin();
    });
    connect(&listing_, &FolderListing::progressed, &progress, &TFormMSGGMoniatura::showProgress);
    connect(&listing_, &FolderListing::finished, &progress, &TFormMSGGMoniatura::end);
    connect(&listing_, &FolderListing::failed, this,
            [this](const std::exception& error) { showExceptionBox(this, error); });
}

Path BrowsePane::startingFolder() const {
    for (const Path& folder : {lastRunsFolder_, examplesFolder(context_.folders)}) {
        if (folder.is_absolute() && platform::folderExists(folder))
            return folder.lexically_normal();
    }
    return toPath(QDir::homePath());
}

void BrowsePane::tabChanged() {
    const int tab = PageControl->currentIndex();
    if (std::exchange(wasOnThumbnails_, tab == kThumbnailTab))
        context_.design.SetFileName({});
    if (tab == kThumbnailTab) {
        RefreshFileList();
    } else if (tab == kExplorerTab) {
        shTree->setFocus();
        context_.folder.SetFolderOpenAllowed(true);
    }
}

// When only the folder's contents have changed, a design that is still there stays selected.
void BrowsePane::followFolder() {
    if (context_.folder.PathName() == listing_.folder() && platform::fileExists(context_.design.FileName()))
        list();
    else
        RefreshFileList();
}

void BrowsePane::RefreshFileList() {
    context_.design.SetFileName({});
    list();
}

void BrowsePane::list() {
    listing_.list({context_.folder.PathName(), context_.config.FileFilter(), pLimite->limits()});
}

}  // namespace zandor
