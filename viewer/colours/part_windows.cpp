#include "viewer/colours/part_windows.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>

#include "common/controls/panels.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/art/icons.h"
#include "viewer/colours/swatches.h"
#include "viewer/model/current_design.h"
#include "viewer/shared/design_presence.h"

namespace zandor {
namespace {

constexpr QSize kLeastPictureSize(220, 160);
constexpr int kPictureMargin = 6;
constexpr int kSwatches = 65;

}  // namespace

PartWindow::PartWindow(const QString& name, const ViewerContext& context, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      context_(context),
      Emb2(named<TEmbThumbnail>("Emb2", context.thumbnails)),
      ALAnterior(newAction(this, "ALAnterior", "Anterior", "previous")),
      ALProxima(newAction(this, "ALProxima", "Próxima", "next")) {
    setObjectName(name);
    setWindowTitle("Parte");
    Emb2->setMinimumSize(kLeastPictureSize);
    Emb2->SetBorderStyle(1);
    Emb2->SetBorderSize(kPictureMargin);

    auto* cells = new QGridLayout(this);
    cells->addLayout(newToolBar(), 0, 0);
    cells->addWidget(Emb2, 1, 0);
    cells->setRowStretch(1, 1);
    cells->setColumnStretch(0, 1);

    connect(ALAnterior, &QAction::triggered, this, [this] { showPart(CurrentPart() - 1); });
    connect(ALProxima, &QAction::triggered, this, [this] { showPart(CurrentPart() + 1); });
    connect(&context.design, &CurrentDesign::FileNameChanged, this, &QDialog::reject);
    connect(&context.design, &CurrentDesign::refreshed, this, &PartWindow::followDesign);
}

QLayout* PartWindow::newToolBar() {
    auto* row = new QHBoxLayout;
    for (QAction* step : {ALAnterior, ALProxima}) {
        auto* button = new QToolButton;
        button->setDefaultAction(step);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

bool PartWindow::showModally(int block) {
    BlockCount = context_.design.facts().value().BlockCount();
    showPart(block);
    return exec() == Accepted;
}

QGridLayout& PartWindow::grid() const {
    return *static_cast<QGridLayout*>(layout());
}

int PartWindow::CurrentPart() const {
    return Emb2->DrawNeedle() - 1;
}

void PartWindow::showPart(int block) {
    Emb2->SetDrawNeedle(block + 1);
    Emb2->LoadDesign(toText(context_.design.FileName()));
    setWindowTitle(QString("Parte %1 / %2 pontos ").arg(block + 1).arg(Emb2->Stitches()));
    ALAnterior->setEnabled(block > 0);
    ALProxima->setEnabled(block + 1 < BlockCount);
}

void PartWindow::followDesign() {
    if (!isVisible())
        return;
    if (const auto& facts = context_.design.facts(); facts && facts->BlockCount() >= BlockCount)
        showPart(CurrentPart());
    else
        reject();
}

TFormParte::TFormParte(const ViewerContext& context, QWidget* parent)
    : PartWindow("FormParte", context, parent) {
    resize(400, 400);
}

TFormParteRGB::TFormParteRGB(const ViewerContext& context, QWidget* parent)
    : PartWindow("FormParteRGB", context, parent), PanelCaixaColor(named<TtsCPanel>("PanelCaixaColor")) {
    resize(640, 420);
    PanelCaixaColor->SetBevelOuter(bvNone);
    PanelCaixaColor->setFixedSize(swatchBoxSize(kSwatches));

    QDialogButtonBox* buttons = okAndCancelButtons(*this);
    buttons->button(QDialogButtonBox::Ok)->setText("Confirmar");
    grid().addWidget(PanelCaixaColor, 1, 1, Qt::AlignTop);
    grid().addWidget(buttons, 2, 0, 1, 2);
}

void TFormParteRGB::recolour(int block) {
    LoadPaletteSwatches(*PanelCaixaColor, context().folders, kSwatches,
                        [this](Rgb colour) { runGuarded(this, [&] { PaletteSwatchClick(colour); }); });

    CurrentDesign& design = context().design;
    const Recolouring& changes = changes_.emplace(design.FileName(), design.facts().value());
    if (showModally(block))
        return;
    changes.undo();
    design.RefreshDesignPanel();
}

void TFormParteRGB::PaletteSwatchClick(Rgb colour) {
    if (!selectedDesignIsThere(context(), this))
        return;
    changes_.value().WriteRgbRecord(CurrentPart(), colour);
    context().design.RefreshDesignPanel();
}

}  // namespace zandor
