#include "viewer/panel/design_preview.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QMenu>
#include <QToolButton>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "design/design_view.h"
#include "design/design_window.h"
#include "platform/desktop/qt_text.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/art/icons.h"
#include "viewer/model/current_design.h"
#include "viewer/model/design_scale.h"

namespace zandor {
namespace {

bool engineReads(const Path& design) {
    const std::string extension = platform::upperExtension(design);
    return extension == ".DST" || extension == ".PES";
}

}  // namespace

DesignPreview::DesignPreview(const ViewerContext& context, TfV& fV)
    : design_(context.design),
      fV_(fV),
      Emb1(named<TEmbThumbnail>("Emb1", context.thumbnails, this)),
      viewButtons_(new QWidget),
      btn2D(iconButton("btn2D", "view_2d", "Visualizar em 2D")),
      btn3D(iconButton("btn3D", "view_3d", "Visualizar em 3D")),
      btn3DShow(iconButton("btn3DShow", "view_window", "Visualizar em 3D em outra janela")) {
    setObjectName("Lirse");
    setFrameShape(StyledPanel);
    setAutoFillBackground(true);
    setMinimumHeight(120);
    setBaseColour(Qt::white);
    (new QVBoxLayout(this))->setContentsMargins({});

    auto* row = new QHBoxLayout(viewButtons_);
    row->setContentsMargins({});
    row->setSpacing(0);
    auto* views = new QButtonGroup(this);
    for (QToolButton* button : {btn2D, btn3D}) {
        button->setCheckable(true);
        views->addButton(button);
        row->addWidget(button);
    }
    row->addWidget(btn3DShow);
    btn2D->setChecked(true);

    connect(views, &QButtonGroup::buttonClicked, this, guarded(this, [this] { ApplyEmbView(); }));
    connect(btn3DShow, &QToolButton::clicked, this, guarded(this, [this] { ac3DShowExecute(); }));
    connect(Emb1, &TEmbThumbnail::doubleClicked, this, &DesignPreview::doubleClicked);
    connect(&design_, &CurrentDesign::refreshed, this, guarded(this, [this] { showDesign(); }));
    showDesign();
}

TEmbView DesignPreview::EmbView() const {
    return btn3D->isChecked() ? emb3D : emb2D;
}

void DesignPreview::setMenu(QMenu& menu) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, &menu, [this, &menu](QPoint place) {
        if (design_.facts())
            menu.popup(mapToGlobal(place));
    });
}

void DesignPreview::setBackColour(const QColor& colour) {
    Emb1->SetBackColor(colour);
}

void DesignPreview::setBaseColour(const QColor& colour) {
    setBackColour(colour);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

void DesignPreview::resizeEvent(QResizeEvent* /*event*/) {
    FitDesignView();
}

void DesignPreview::showDesign() {
    const bool loaded = design_.facts() && Emb1->LoadDesign(toText(design_.FileName())) == 0;
    Emb1->setVisible(loaded);
    btn3DShow->setEnabled(loaded && engineReads(design_.FileName()));
    FitDesignView();
    placeEngineView();
}

void DesignPreview::ApplyEmbView() {
    placeEngineView();
    if (fV_.isVisible())
        readIntoEngine();
}

void DesignPreview::placeEngineView() {
    // Given back first, so that a failed read leaves the flat picture showing.
    fV_.reclaimView();
    if (EmbView() == emb3D && design_.facts() && readIntoEngine()) {
        fV_.close();
        layout()->addWidget(&fV_.tsEmb1());
        fV_.tsEmb1().show();
    }
}

void DesignPreview::ac3DShowExecute() {
    btn2D->setChecked(true);
    fV_.reclaimView();
    readIntoEngine();
    bringUp(fV_);
}

bool DesignPreview::readIntoEngine() {
    if (!engineReads(design_.FileName()))
        return false;
    if (const QString path = toText(design_.FileName()); path != fV_.FName())
        fV_.SetFName(path);
    else
        fV_.tsEmb1().reload();  // it may have been recoloured
    return fV_.tsEmb1().EType() != eNone;
}

void DesignPreview::FitDesignView() {
    if (!design_.facts())
        return;
    const QSize fit = scaleToFit(*design_.facts(), size()).pixels;
    Emb1->setGeometry({{width() / 2 - fit.width() / 2, height() / 2 - fit.height() / 2}, fit});
}

}  // namespace zandor
