#include "common/controls/group_box.h"

#include <algorithm>
#include <array>

#include <QPainter>

namespace zandor {
namespace {

constexpr int kCaptionIndent = 8;
constexpr int kFrameWidth = 2;
constexpr int kPlacesPerSide = 3;

/// By TtsGBAlignment, three places to a side.
constexpr std::array kCaptionSides{sdTop, sdBottom, sdLeft, sdRight};

/// By TtsShadowPos.
constexpr std::array<QPoint, 8> kShadowDirections{
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

QMargins marginOn(TSide side, int width) {
    const auto on = [=](TSide candidate) { return candidate == side ? width : 0; };
    return {on(sdLeft), on(sdTop), on(sdRight), on(sdBottom)};
}

/// Where the caption starts along a side that is `spare` pixels longer than it.
int startAlongSide(TtsGBAlignment alignment, int spare) {
    const std::array starts{kCaptionIndent, spare / 2, spare - kCaptionIndent};
    return starts.at(alignment % kPlacesPerSide);
}

QPoint positivePart(QPoint offset) {
    return {std::max(offset.x(), 0), std::max(offset.y(), 0)};
}

}  // namespace

TtsGroupBox::TtsGroupBox(const QString& caption, QWidget* parent) : CaptionedWidget(parent) {
    SetCaption(caption);
    TtsGroupBox::captionResized();
}

void TtsGroupBox::SetAlignment(TtsGBAlignment alignment) {
    if (storeAndRepaint(*this, alignment_, alignment))
        captionResized();
}

void TtsGroupBox::SetShadowSize(int size) {
    if (storeAndRepaint(*this, shadowSize_, size))
        captionResized();
}

void TtsGroupBox::SetShadowPos(TtsShadowPos position) {
    if (storeAndRepaint(*this, shadowPos_, position))
        captionResized();
}

void TtsGroupBox::captionResized() {
    setContentsMargins(marginOn(captionSide(), captionThickness() - kFrameWidth) + kFrameWidth);
    updateGeometry();
}

TSide TtsGroupBox::captionSide() const {
    return kCaptionSides.at(alignment_ / kPlacesPerSide);
}

bool TtsGroupBox::captionIsTurned() const {
    return captionSide() == sdLeft || captionSide() == sdRight;
}

QPoint TtsGroupBox::shadowOffset() const {
    return kShadowDirections.at(shadowPos_) * std::max(shadowSize_, 0);
}

QSize TtsGroupBox::captionSize() const {
    const QSize text(textWidth(*this, Caption()), fontMetrics().height());
    // The shadow falls the same way on the screen however the text is turned.
    const QSize shadow(std::abs(shadowOffset().x()), std::abs(shadowOffset().y()));
    return (captionIsTurned() ? text.transposed() : text) + shadow;
}

int TtsGroupBox::captionThickness() const {
    return captionIsTurned() ? captionSize().width() : captionSize().height();
}

QRect TtsGroupBox::captionRect() const {
    const QSize spare = size() - captionSize();
    const QPoint corner =
        captionIsTurned()
            ? QPoint(captionSide() == sdLeft ? 0 : spare.width(), startAlongSide(alignment_, spare.height()))
            : QPoint(startAlongSide(alignment_, spare.width()), captionSide() == sdTop ? 0 : spare.height());
    return {corner, captionSize()};
}

QSize TtsGroupBox::sizeHint() const {
    return QWidget::sizeHint().expandedTo(minimumSizeHint());
}

QSize TtsGroupBox::minimumSizeHint() const {
    return QWidget::minimumSizeHint().expandedTo(captionSize() + 2 * QSize(kCaptionIndent, kCaptionIndent));
}

void TtsGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hasOwnColour())
        painter.fillRect(rect(), Color());
    drawFrame(painter);
    if (shadowSize_ > 0)
        drawCaption(painter, positivePart(shadowOffset()), shadowColour_);
    drawCaption(painter, positivePart(-shadowOffset()), fontColour(*this));
}

void TtsGroupBox::drawFrame(QPainter& painter) const {
    const auto outline = [&painter](const QRect& area, const QColor& colour) {
        drawOutlines(painter, area, {colour, colour});
    };
    const QRect frame = rect() - marginOn(captionSide(), captionThickness() / 2 - 1);

    painter.save();
    if (!Caption().isEmpty())
        painter.setClipRegion(QRegion(rect()) - captionRect());
    if (etched_) {
        outline(frame.adjusted(1, 1, 0, 0), highlightColour(*this));
        outline(frame.adjusted(0, 0, -1, -1), shadowColour(*this));
    } else {
        outline(frame, palette().color(QPalette::Shadow));
    }
    painter.restore();
}

void TtsGroupBox::drawCaption(QPainter& painter, QPoint offset, const QColor& colour) const {
    const QSize text(textWidth(*this, Caption()), fontMetrics().height());

    painter.save();
    painter.translate(captionRect().topLeft() + offset);
    if (captionSide() == sdLeft) {
        painter.translate(0, text.width());
        painter.rotate(-90);
    } else if (captionSide() == sdRight) {
        painter.translate(text.height(), 0);
        painter.rotate(90);
    }
    painter.setPen(colour);
    // On a whole-pixel baseline: a fractional one is rounded outwards when the text is turned.
    painter.drawText(0, fontMetrics().ascent(), Caption());
    painter.restore();
}

}  // namespace zandor
