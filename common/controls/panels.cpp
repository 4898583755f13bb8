#include "common/controls/panels.h"

#include <QPainter>

namespace zandor {
namespace {

constexpr int kOneLine = Qt::TextSingleLine | Qt::TextExpandTabs;
constexpr int kWrapped = Qt::TextWordWrap | Qt::TextExpandTabs;
constexpr int kPreferredLineLength = 50;  // characters

/// A TtsPanel has no flat bevel: all that is not lowered is raised.
TBevelCut withoutSpace(TBevelCut bevel) {
    return bevel == bvSpace ? bvRaised : bevel;
}

}  // namespace

void FramedPanel::SetAlignment(Qt::Alignment alignment) {
    storeAndRepaint(*this, alignment_, alignment & Qt::AlignHorizontal_Mask);
}

void FramedPanel::SetBorderSides(TSides sides) {
    const auto strip = [sides](TSide side) { return sides.testFlag(side) ? 1 : 0; };
    if (storeAndRepaint(*this, borderSides_, sides))
        setContentsMargins(strip(sdLeft), strip(sdTop), strip(sdRight), strip(sdBottom));
}

QRect FramedPanel::drawBevel(QPainter& painter, const QRect& area, TBevelCut bevel, TSides sides) const {
    if (bevel == bvNone)
        return area;
    const QColor light = highlightColour(*this);
    const QColor dark = shadowColour(*this);
    const EdgeColours colours{bevel == bvLowered ? dark : light, bevel == bvRaised ? dark : light};
    return drawOutlines(painter, area, colours, bevelWidth_, sides);
}

QRect FramedPanel::drawBorder(QPainter& painter, const QRect& area) const {
    return drawOutlines(painter, area, {BorderColor(), BorderColor()}, borderWidth_, bevelSides_);
}

QMargins FramedPanel::frameMargins() const {
    const auto widthOf = [this](TBevelCut bevel) { return bevel == bvNone ? 0 : bevelWidth_; };
    return contentsMargins() + (widthOf(bevelOuter_) + borderWidth_ + widthOf(bevelInner_));
}

void TtsPanel::SetShowCaption(bool show) {
    if (storeAndRepaint(*this, showCaption_, show))
        updateGeometry();
}

QSize TtsPanel::sizeHint() const {
    const QSize caption = fontMetrics().size(kOneLine, showCaption_ ? Caption() : QString());
    return caption.grownBy(frameMargins() + BorderWidth()).expandedTo(QWidget::sizeHint());
}

void TtsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = parentBackground_ ? QColor(Qt::transparent) : Color();

    QRect area = drawBevel(painter, GetClientRect(), withoutSpace(BevelOuter()), kAllSides);
    area = drawBorder(painter, area);
    area = drawOutlines(painter, area, {fill, fill}, BorderWidth());
    area = drawBevel(painter, area, withoutSpace(BevelInner()), kAllSides);
    painter.fillRect(area, fill);

    if (showCaption_) {
        painter.setPen(fontColour(*this));
        painter.drawText(area, kOneLine | (Alignment() | Qt::AlignBottom).toInt(), Caption());
    }
}

QSize TtsCPanel::sizeHint() const {
    const QSize caption = wrappedCaptionSize(kPreferredLineLength * fontMetrics().averageCharWidth());
    return caption.grownBy(frameMargins()).expandedTo(QWidget::sizeHint());
}

QSize TtsCPanel::wrappedCaptionSize(int width) const {
    return fontMetrics().boundingRect(0, 0, width, 0, kWrapped, Caption().left(kLongestCaption)).size();
}

void TtsCPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawOutlines(painter, rect(), {Qt::black, Qt::black}, 1, BorderSides());

    QRect area = drawBevel(painter, GetClientRect(), BevelOuter(), BevelSides());
    area = drawBorder(painter, area);
    area = drawBevel(painter, area, BevelInner(), BevelSides());
    painter.fillRect(area, Color());

    const int spareHeight = area.height() - wrappedCaptionSize(area.width()).height();
    if (verticalAlignment_ == vaCenter)
        area.setTop(area.top() + (spareHeight >> 1));
    else if (verticalAlignment_ == vaBottom)
        area.setTop(area.top() + spareHeight - 1);
    painter.setPen(fontColour(*this));
    painter.drawText(area, kWrapped | Alignment().toInt(), Caption().left(kLongestCaption));
}

}  // namespace zandor
