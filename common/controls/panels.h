#pragma once

#include "common/controls/captioned_widget.h"

namespace zandor {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TVerticalAlignment { vaTop, vaCenter, vaBottom };

/// The frame of both panels: from the edge inwards the border sides, the outer bevel, the border and the
/// inner bevel. Only the border sides are contents margins, so that children stay where they are when a
/// frame is switched on to mark a selection.
class FramedPanel : public CaptionedWidget {
    Q_OBJECT

public:
    /// Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel) { storeFrame(bevelOuter_, bevel); }

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel) { storeFrame(bevelInner_, bevel); }

    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width) { storeFrame(bevelWidth_, width); }

    /// The sides on which the border is drawn, and the bevels of a TtsCPanel.
    TSides BevelSides() const { return bevelSides_; }
    void SetBevelSides(TSides sides) { storeAndRepaint(*this, bevelSides_, sides); }

    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width) { storeFrame(borderWidth_, width); }

    QColor BorderColor() const { return colourOr(borderColour_, palette().color(QPalette::Window)); }
    void SetBorderColor(const QColor& colour) { storeAndRepaint(*this, borderColour_, colour); }

    /// The sides on which the outermost pixel is kept out of the client rectangle.
    TSides BorderSides() const { return borderSides_; }
    void SetBorderSides(TSides sides);

    QRect GetClientRect() const { return contentsRect(); }

protected:
    using CaptionedWidget::CaptionedWidget;

    /// These two answer the area inside what they drew.
    QRect drawBevel(QPainter& painter, const QRect& area, TBevelCut bevel, TSides sides) const;
    QRect drawBorder(QPainter& painter, const QRect& area) const;

    /// From the panel's edges to the inside of its inner bevel.
    QMargins frameMargins() const;

private:
    template <class Value>
    void storeFrame(Value& property, Value value) {
        if (storeAndRepaint(*this, property, value))
            updateGeometry();
    }

    Qt::Alignment alignment_ = Qt::AlignHCenter;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    TSides bevelSides_ = kAllSides;
    int borderWidth_ = 0;
    QColor borderColour_;
    TSides borderSides_;
};

/// A panel with a one-line caption at its foot: thumbnail cells and colour swatches.
class TtsPanel : public FramedPanel {
    Q_OBJECT

public:
    explicit TtsPanel(QWidget* parent = nullptr) : FramedPanel(parent) {}

    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool show);

    /// When on, the parent shows through in place of Color().
    bool ParentBackground() const { return parentBackground_; }
    void SetParentBackground(bool on) { storeAndRepaint(*this, parentBackground_, on); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool showCaption_ = true;
    bool parentBackground_ = false;
};

/// A panel with a word-wrapped caption and black lines on its border sides.
class TtsCPanel : public FramedPanel {
    Q_OBJECT

public:
    explicit TtsCPanel(QWidget* parent = nullptr) : FramedPanel(parent) {}

    TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TVerticalAlignment place) { storeAndRepaint(*this, verticalAlignment_, place); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize wrappedCaptionSize(int width) const;

    TVerticalAlignment verticalAlignment_ = vaCenter;
};

}  // namespace zandor
