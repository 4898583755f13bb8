#include "viewer/browse/thumbnail_tab.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "viewer/art/icons.h"
#include "viewer/browse/folder_window.h"
#include "viewer/browse/thumbnail_grid.h"
#include "viewer/model/current_design.h"
#include "viewer/model/viewer_config.h"
#include "viewer/shared/form_storage.h"

namespace zandor {
namespace {

constexpr int kTreeWidth = 170;

/// A path that is too long loses its start rather than the file's name.
class PathLabel : public QLabel {
public:
    PathLabel() {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).drawText(rect(), Qt::AlignVCenter | Qt::TextSingleLine,
                                fontMetrics().elidedText(text(), Qt::ElideLeft, width()));
    }
};

}  // namespace

ThumbnailTab::ThumbnailTab(const ViewerContext& context, const FolderListing& listing, QMenu& menu,
                           TFFolder& folderWindow, FormStorage& storage)
    : config_(context.config),
      folderWindow_(folderWindow),
      sbLirse(new ThumbnailGrid(context, listing, menu)),
      PanelMiniaturaExplorer(named<QWidget>("PanelMiniaturaExplorer")),
      btnFoldeMiniatura(iconButton("btnFoldeMiniatura", "folder_tree", "Pastas ao lado das miniaturas")),
      btnFolde(iconButton("btnFolde", "folder_window", "Janela de pastas")) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 2);
    column->setSpacing(2);
    column->addWidget(newSplitter(storage), 1);
    column->addLayout(newBottomLine(context.design));

    btnFoldeMiniatura->setCheckable(true);
    btnFoldeMiniatura->setChecked(config_.isOn(switches::FMiniatura));
    placeFolderTree();
    connect(btnFoldeMiniatura, &QToolButton::clicked, this,
            guarded(this, [this] { btnFoldeMiniaturaClick(); }));
    connect(btnFolde, &QToolButton::clicked, &folderWindow, &TFFolder::bringUp);
}

void ThumbnailTab::focusCurrentCell() {
    sbLirse->FocusThumbnailCell(sbLirse->MiniaturaEmbIndex());
}

QWidget* ThumbnailTab::newSplitter(FormStorage& storage) {
    (new QVBoxLayout(PanelMiniaturaExplorer))->setContentsMargins({});

    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(PanelMiniaturaExplorer);
    splitter->addWidget(sbLirse);
    splitter->handle(1)->setObjectName("SplitterMiniaturaExplorer");
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kTreeWidth, 1});
    storage.keepWidth(*PanelMiniaturaExplorer, *splitter);
    return splitter;
}

QLayout* ThumbnailTab::newBottomLine(const CurrentDesign& design) {
    auto* path = named<PathLabel>("LabelFileName");
    connect(&design, &CurrentDesign::FileNameChanged, path,
            [path, &design] { path->setText(shownPath(design.FileName())); });

    auto* line = new QHBoxLayout;
    line->addWidget(btnFoldeMiniatura);
    line->addWidget(btnFolde);
    line->addSpacing(6);
    line->addWidget(path, 1);
    return line;
}

void ThumbnailTab::btnFoldeMiniaturaClick() {
    placeFolderTree();
    config_.set(switches::FMiniatura, btnFoldeMiniatura->isChecked());
}

void ThumbnailTab::placeFolderTree() {
    const bool docked = btnFoldeMiniatura->isChecked();
    if (docked)
        folderWindow_.dockTreeIn(*PanelMiniaturaExplorer->layout());
    else
        folderWindow_.takeTreeBack();
    PanelMiniaturaExplorer->setVisible(docked);
    btnFolde->setEnabled(!docked);
}

}  // namespace zandor
