#pragma once

#include <QAbstractButton>

#include "common/controls/glyph_strip.h"
#include "common/controls/painting.h"

namespace zandor {

/// The caption's side of the glyph.
enum TtsCBAlignment { taLeftJustify, taRightJustify };

/// A check box drawn from pictures, which can act as a radio button among its siblings.
class TtsCheckBox : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)
    Q_PROPERTY(bool checked READ Checked WRITE SetChecked USER true)

public:
    explicit TtsCheckBox(QWidget* parent = nullptr) : TtsCheckBox(QString(), parent) {}
    explicit TtsCheckBox(const QString& caption, QWidget* parent = nullptr,
                         const GlyphStrip& strip = GlyphStrip::shared());

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    bool Checked() const { return isChecked(); }
    /// Asking for the other state emits OnClick, even when the group's rules refuse it.
    void SetChecked(bool checked);

    /// Of the siblings with the same positive index, one at most is checked. With a negative index a box
    /// cannot be unchecked.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }

    /// Whether the checked box of a group can be unchecked.
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

    /// When on, the box keeps the size of its glyph and caption, in a layout and outside one.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    TtsCBAlignment Alignment() const { return alignment_; }
    void SetAlignment(TtsCBAlignment alignment) { storeAndRepaint(*this, alignment_, alignment); }

    /// The style in the strip, counted from 1.
    int Style() const { return style_; }
    void SetStyle(int style);

    /// Pictures that replace the strip's. The colour of their bottom-left pixel is transparent.
    QImage GlyphChecked() const { return glyphChecked_; }
    void SetGlyphChecked(const QImage& glyph);
    QImage GlyphUnChecked() const { return glyphUnChecked_; }
    void SetGlyphUnChecked(const QImage& glyph);

    /// Until it is set, the parent shows through.
    QColor Color() const { return colourOr(colour_, palette().color(QPalette::Window)); }
    void SetColor(const QColor& colour) { storeAndRepaint(*this, colour_, colour); }

    /// The caption's colour under the mouse.
    QColor FlyOverColor() const { return colourOr(flyOverColour_, initialFontColour()); }
    void SetFlyOverColor(const QColor& colour) { flyOverColour_ = colour; }

    QSize sizeHint() const override;

signals:
    void OnClick();
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void nextCheckState() override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void changeState(bool checked);
    void contentResized();
    QSize glyphSize() const;
    QRect captionRect() const;
    void drawGlyph(QPainter& painter) const;
    void drawCaption(QPainter& painter) const;

    const GlyphStrip& strip_;
    int groupIndex_ = 0;
    bool allowAllUp_ = true;
    bool autoSize_ = false;
    TtsCBAlignment alignment_ = taRightJustify;
    int style_ = 1;
    QImage glyphChecked_;
    QImage glyphUnChecked_;
    QColor colour_;
    QColor flyOverColour_;
};

}  // namespace zandor
