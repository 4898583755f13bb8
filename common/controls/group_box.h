#pragma once

#include "common/controls/captioned_widget.h"

namespace zandor {

/// The side of the frame that holds the caption, then its place along that side.
enum TtsGBAlignment {
    alTopLeft,
    alTopCenter,
    alTopRight,
    alBottomLeft,
    alBottomCenter,
    alBottomRight,
    alLeftTop,
    alLeftCenter,
    alLeftBottom,
    alRightTop,
    alRightCenter,
    alRightBottom,
};

enum TtsShadowPos { spTopLeft, spTop, spTopRight, spRight, spBottomRight, spBottom, spBottomLeft, spLeft };

/// A group box whose caption can sit on any side of its frame. Its contents margins keep a layout clear of
/// both. Until Color() is set, the parent shows through.
class TtsGroupBox : public CaptionedWidget {
    Q_OBJECT

public:
    explicit TtsGroupBox(QWidget* parent = nullptr) : TtsGroupBox(QString(), parent) {}
    explicit TtsGroupBox(const QString& caption, QWidget* parent = nullptr);

    TtsGBAlignment Alignment() const { return alignment_; }
    void SetAlignment(TtsGBAlignment alignment);

    QColor ShadowColor() const { return shadowColour_; }
    void SetShadowColor(const QColor& colour) { storeAndRepaint(*this, shadowColour_, colour); }

    /// 0 for no shadow.
    int ShadowSize() const { return shadowSize_; }
    void SetShadowSize(int size);

    TtsShadowPos ShadowPos() const { return shadowPos_; }
    void SetShadowPos(TtsShadowPos position);

    /// An etched frame when on, a plain line when off.
    bool Ctl3D() const { return etched_; }
    void SetCtl3D(bool on) { storeAndRepaint(*this, etched_, on); }

    /// The gap in the frame that holds the caption and its shadow.
    QRect captionRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void captionResized() override;
    void paintEvent(QPaintEvent* event) override;

private:
    TSide captionSide() const;
    bool captionIsTurned() const;
    QPoint shadowOffset() const;
    QSize captionSize() const;
    int captionThickness() const;
    void drawFrame(QPainter& painter) const;
    void drawCaption(QPainter& painter, QPoint offset, const QColor& colour) const;

    TtsGBAlignment alignment_ = alTopLeft;
    QColor shadowColour_ = QColorConstants::DarkGray;
    int shadowSize_ = 0;
    TtsShadowPos shadowPos_ = spBottomRight;
    bool etched_ = true;
};

}  // namespace zandor
