#include "common/controls/label.h"

#include <algorithm>

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace zandor {

Ttslabel::Ttslabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAttribute(Qt::WA_Hover);
    makeRoomForEffect();
}

void Ttslabel::SetTextStyle(TTextStyle style) {
    if (storeAndRepaint(*this, textStyle_, style))
        makeRoomForEffect();
}

void Ttslabel::SetShadowDepth(int depth) {
    if (storeAndRepaint(*this, shadowDepth_, depth))
        makeRoomForEffect();
}

void Ttslabel::SetElided(bool elided) {
    storeAndRepaint(*this, elided_, elided);
}

QString Ttslabel::shownText() const {
    const QString caption = text().left(kLongestCaption);
    if (!elided_ || wordWrap())
        return caption;
    return fontMetrics().elidedText(caption, Qt::ElideRight, contentsRect().width());
}

bool Ttslabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void Ttslabel::makeRoomForEffect() {
    const int relief = textStyle_ == tsRaised || textStyle_ == tsRecessed ? 1 : 0;
    const int depth = textStyle_ == tsShadow ? shadowDepth_ : 0;
    const int before = std::max(relief, -depth);
    const int after = std::max(relief, depth);
    setContentsMargins(before, before, after, after);
}

void Ttslabel::enterEvent(QEnterEvent*) {
    emit OnMouseEnter();
}

void Ttslabel::leaveEvent(QEvent*) {
    emit OnMouseLeave();
}

void Ttslabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (textStyle_ == tsShadow) {
        drawCaption(painter, shadowDepth_, ShadowColor());
    } else if (textStyle_ != tsNone) {
        const bool raised = textStyle_ == tsRaised;
        drawCaption(painter, 1, raised ? shadowColour(*this) : highlightColour(*this));
        drawCaption(painter, -1, raised ? highlightColour(*this) : shadowColour(*this));
    }
    drawCaption(painter, 0, isEnabled() && underMouse() ? FlyOverColor() : fontColour(*this));
}

void Ttslabel::drawCaption(QPainter& painter, int offset, const QColor& colour) const {
    int flags = alignment().toInt() | Qt::TextExpandTabs;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (buddy() != nullptr)
        flags |= Qt::TextShowMnemonic;
    painter.setPen(colour);
    painter.drawText(contentsRect().translated(offset, offset), flags, shownText());
}

}  // namespace zandor
