#include "viewer/shared/thumbnail_cell.h"

#include <QEvent>

#include "thumbnail/host/emb_thumbnail.h"

namespace zandor {
namespace {

constexpr int kFrameWidth = 2;

}  // namespace

ThumbnailCell::ThumbnailCell(ThumbnailLibrary& thumbnails, QWidget* parent, int side)
    : TtsPanel(parent), picture_(new TEmbThumbnail(thumbnails, this)) {
    setFixedSize(side, side);
    SetColor(palette().color(QPalette::Base));
    SetBorderColor(Qt::blue);
    highlight(false);

    picture_->setGeometry(rect() - (QMargins() + kFrameWidth));
    picture_->SetBorderSize(2);
    picture_->SetBorderStyle(1);
    picture_->SetDrawMode(1);
    picture_->setFocusPolicy(Qt::ClickFocus);
    picture_->installEventFilter(this);
    setFocusProxy(picture_);
}

bool ThumbnailCell::eventFilter(QObject* /*watched*/, QEvent* event) {
    // A menu or another window only borrows the keyboard, and the user must still see what it is about.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        highlight(window()->focusWidget() == picture_);
    return false;
}

void ThumbnailCell::highlight(bool on) {
    SetBevelOuter(on ? bvLowered : bvNone);
    SetBorderWidth(on ? kFrameWidth : 0);
}

}  // namespace zandor
