#include "viewer/browse/folder_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>

#include "common/windows/widgets.h"
#include "viewer/browse/editable_folder_tree.h"
#include "viewer/browse/folder_model.h"
#include "viewer/model/current_folder.h"

namespace zandor {
namespace {

constexpr QSize kStartingSize(300, 460);
constexpr int kFrameWidth = 10;

}  // namespace

TFFolder::TFFolder(const ViewerContext& context, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool),
      folder_(context.folder),
      LMDShellFolder(new FolderModel(context.folders, this)),
      shTree(new EditableFolderTree(*LMDShellFolder, context.folder)),
      PanelFolde(named<QWidget>("PanelFolde")),
      column_(new QVBoxLayout(this)),
      storage_(placementFile(context.folders), "FolderForm") {
    setObjectName("FFolder");
    setWindowTitle("Pasta");
    resize(kStartingSize);

    shTree->expandOnSelection();
    auto* panelLayout = new QVBoxLayout(PanelFolde);
    panelLayout->setContentsMargins({});
    panelLayout->addWidget(shTree);

    column_->setContentsMargins(QMargins() + kFrameWidth);
    column_->addWidget(PanelFolde, 1);
    column_->addLayout(newButtonRow());

    storage_.keepPlacement(*this);
    storage_.restore();
}

void TFFolder::bringUp() {
    zandor::bringUp(*this);
    shTree->setFocus();
}

void TFFolder::dockTreeIn(QLayout& place) {
    hide();
    place.addWidget(PanelFolde);
}

void TFFolder::takeTreeBack() {
    if (PanelFolde->parentWidget() != this)
        column_->insertWidget(0, PanelFolde, 1);
}

void TFFolder::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        folder_.SetFolderOpenAllowed(isActiveWindow());
}

void TFFolder::hideEvent(QHideEvent* /*event*/) {
    storage_.save();
}

QLayout* TFFolder::newButtonRow() {
    auto* newFolder = named<QPushButton>("btnNovaPasta", "Criar Nova Pasta");
    auto* cancel = named<QPushButton>("btnCancelar", "Cancelar");
    auto* done = named<QPushButton>("bjnOK", "Fechar");
    connect(newFolder, &QPushButton::clicked, &shTree->newFolderCommand(), &QAction::trigger);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(done, &QPushButton::clicked, this, &QWidget::close);

    auto* row = new QHBoxLayout;
    row->addWidget(newFolder);
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(done);
    newFolder->hide();
    cancel->hide();
    return row;
}

}  // namespace zandor
