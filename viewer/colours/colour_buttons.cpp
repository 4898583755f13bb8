#include "viewer/colours/colour_buttons.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "common/controls/panels.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "viewer/colours/part_windows.h"
#include "viewer/colours/screen_colour.h"
#include "viewer/model/current_design.h"

namespace zandor {
namespace {

constexpr QSize kButtonSize(24, 22);
constexpr int kLeft = 2;
constexpr int kTop = 1;
constexpr int kPitch = 26;
constexpr int kRowHeight = kButtonSize.height() + 2 * kTop;
constexpr int kFontPixels = 11;  // three digits fit

}  // namespace

ColourButtons::ColourButtons(const ViewerContext& context, TFormParte& FormParte, TFormParteRGB& FormParteRGB)
    : BlockPane("PanelColor", context, switches::ExibirTroca),
      FormParte_(FormParte),
      FormParteRGB_(FormParteRGB),
      scrollBox_(new QScrollArea) {
    auto* row = new QWidget;
    QFont digits = font();
    digits.setPixelSize(kFontPixels);
    row->setFont(digits);
    row->resize(0, kRowHeight);

    scrollBox_->setWidget(row);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(scrollBox_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &ColourButtons::makeRoomForScrollBar);

    (new QVBoxLayout(this))->addWidget(scrollBox_);
    layout()->setContentsMargins({});
    setFixedHeight(kRowHeight);
}

void ColourButtons::BuildColourButtons() {
    keepOneForEachBlock(buttons_, [this](int block) { return newButton(block); });
    for (std::size_t block = 0; block < buttons_.size(); ++block) {
        const Rgb colour = blocks()[block].colour;
        QPalette ink;
        ink.setColor(QPalette::WindowText, inkOn(colour));
        buttons_[block]->setPalette(ink);
        buttons_[block]->SetColor(toColour(colour));
    }
    scrollBox_->widget()->resize(kLeft + kPitch * static_cast<int>(buttons_.size()), kRowHeight);
}

TtsCPanel* ColourButtons::newButton(int block) {
    auto* button = named<TtsCPanel>("PanelCor" + QString::number(block), scrollBox_->widget());
    button->SetCaption(QString::number(block + 1));
    button->setGeometry({{kLeft + kPitch * block, kTop}, kButtonSize});
    button->setCursor(Qt::PointingHandCursor);
    // Queued, because a refresh under the open window can delete the very button that was clicked.
    connect(button, &TtsCPanel::OnClick, this, guarded(this, [this, block] { ColourButtonClick(block); }),
            Qt::QueuedConnection);
    return button;
}

void ColourButtons::ColourButtonClick(int block) {
    if (block >= std::ssize(blocks()) || FormParte_.isVisible() || FormParteRGB_.isVisible())
        return;
    if (isRecolourable(context().design.FileName()))
        FormParteRGB_.recolour(block);
    else
        FormParte_.showModally(block);
}

void ColourButtons::makeRoomForScrollBar() {
    const QScrollBar& bar = *scrollBox_->horizontalScrollBar();
    setFixedHeight(kRowHeight + (bar.maximum() > 0 ? bar.sizeHint().height() : 0));
}

}  // namespace zandor
