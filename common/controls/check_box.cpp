#include "common/controls/check_box.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

namespace zandor {
namespace {

constexpr int kGlyphGap = 2;
constexpr int kFocusFrame = 1;

QImage withoutBackground(const QImage& glyph) {
    QImage picture = glyph.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::replace(row, row + picture.width(), background, qRgba(0, 0, 0, 0));
    }
    return picture;
}

QSize logicalSize(const QImage& picture) {
    return picture.deviceIndependentSize().toSize();
}

}  // namespace

TtsCheckBox::TtsCheckBox(const QString& caption, QWidget* parent, const GlyphStrip& strip)
    : QAbstractButton(parent), strip_(strip) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setText(caption);
    SetAutoSize(true);
    connect(this, &QAbstractButton::clicked, this, [this] {
        setFocus();
        emit OnClick();
    });
}

void TtsCheckBox::SetCaption(const QString& caption) {
    setText(caption);
    contentResized();
}

void TtsCheckBox::SetChecked(bool checked) {
    if (checked == isChecked())
        return;
    changeState(checked);
    emit OnClick();
}

void TtsCheckBox::nextCheckState() {
    changeState(!isChecked());
}

void TtsCheckBox::changeState(bool checked) {
    const bool mayUncheck = groupIndex_ == 0 || (groupIndex_ > 0 && allowAllUp_);
    if (!checked && !mayUncheck)
        return;
    if (checked && groupIndex_ > 0 && parent() != nullptr) {
        for (auto* sibling : parent()->findChildren<TtsCheckBox*>(Qt::FindDirectChildrenOnly)) {
            if (sibling->groupIndex_ == groupIndex_)
                sibling->setChecked(false);
        }
    }
    setChecked(checked);
}

void TtsCheckBox::SetAutoSize(bool on) {
    autoSize_ = on;
    const QSizePolicy::Policy policy = on ? QSizePolicy::Fixed : QSizePolicy::Preferred;
    setSizePolicy(QSizePolicy(policy, policy, QSizePolicy::CheckBox));
    contentResized();
}

void TtsCheckBox::SetStyle(int style) {
    storeAndRepaint(*this, style_, std::max(1, std::min(style, strip_.styleCount())));
}

void TtsCheckBox::SetGlyphChecked(const QImage& glyph) {
    glyphChecked_ = glyph;
    contentResized();
}

void TtsCheckBox::SetGlyphUnChecked(const QImage& glyph) {
    glyphUnChecked_ = glyph;
    contentResized();
}

void TtsCheckBox::contentResized() {
    if (autoSize_)
        resize(sizeHint());
    updateGeometry();
    update();
}

QSize TtsCheckBox::glyphSize() const {
    const auto sizeOf = [this](const QImage& own) {
        return own.isNull() ? QSize(strip_.cellSize(), strip_.cellSize()) : logicalSize(own);
    };
    return sizeOf(glyphChecked_).expandedTo(sizeOf(glyphUnChecked_));
}

QSize TtsCheckBox::sizeHint() const {
    const QSize glyph = glyphSize();
    return {glyph.width() + kGlyphGap + textWidth(*this, text()) + 2 * kFocusFrame,
            std::max(glyph.height(), fontMetrics().height() + 2 * kFocusFrame)};
}

void TtsCheckBox::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        contentResized();
}

void TtsCheckBox::enterEvent(QEnterEvent*) {
    emit OnMouseEnter();
}

void TtsCheckBox::leaveEvent(QEvent*) {
    emit OnMouseLeave();
}

void TtsCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (colour_.isValid())
        painter.fillRect(rect(), colour_);
    drawGlyph(painter);
    drawCaption(painter);

    if (hasFocus() && !text().isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = captionRect();
        focus.state |= QStyle::State_KeyboardFocusChange;  // or the style hides it after a mouse click
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TtsCheckBox::drawGlyph(QPainter& painter) const {
    const QImage& own = isChecked() ? glyphChecked_ : glyphUnChecked_;
    const QImage picture = own.isNull() ? strip_.glyph(style_, isChecked(), isEnabled(), devicePixelRatio())
                                        : withoutBackground(own);
    const QSize room = glyphSize();
    const QSize spare = room - logicalSize(picture);
    const int left = alignment_ == taLeftJustify ? width() - room.width() : 0;
    const int top = (height() - room.height()) / 2;
    painter.drawImage(left + spare.width() / 2, top + spare.height() / 2, picture);
}

QRect TtsCheckBox::captionRect() const {
    const QSize size(textWidth(*this, text()), fontMetrics().height());
    const int top = (height() - size.height()) / 2;
    const int glyphRoom = glyphSize().width() + kGlyphGap;
    if (alignment_ == taRightJustify)
        return QRect(QPoint(glyphRoom, top), size).adjusted(0, -1, 4, 1) & rect();
    return QRect(QPoint(0, top), size).adjusted(0, -2, 2, 2) & rect().adjusted(0, 0, -glyphRoom, 0);
}

void TtsCheckBox::drawCaption(QPainter& painter) const {
    const QRect area = captionRect().adjusted(kFocusFrame, kFocusFrame, -kFocusFrame, -kFocusFrame);
    const auto draw = [&](const QColor& colour, int offset) {
        painter.setPen(colour);
        painter.drawText(area.adjusted(offset, offset, 0, 0), Qt::TextSingleLine, text());
    };
    if (isEnabled()) {
        draw(underMouse() ? FlyOverColor() : fontColour(*this), 0);
    } else {
        draw(highlightColour(*this), 1);
        draw(QColorConstants::DarkGray, 0);
    }
}

}  // namespace zandor
