#pragma once

#include <QLabel>

#include "common/controls/painting.h"

namespace zandor {

enum TTextStyle { tsNone, tsRaised, tsRecessed, tsShadow };

/// A plain-text label with a raised, recessed or shadowed text. Alignment, word wrap and background are
/// QLabel's, and as there "&" marks an accelerator only when the label has a buddy.
class Ttslabel : public QLabel {
    Q_OBJECT

public:
    explicit Ttslabel(QWidget* parent = nullptr) : Ttslabel(QString(), parent) {}
    explicit Ttslabel(const QString& caption, QWidget* parent = nullptr);

    TTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TTextStyle style);

    /// The colour and the distance of tsShadow.
    QColor ShadowColor() const { return colourOr(shadowColour_, shadowColour(*this)); }
    void SetShadowColor(const QColor& colour) { storeAndRepaint(*this, shadowColour_, colour); }
    int ShadowDepth() const { return shadowDepth_; }
    void SetShadowDepth(int depth);

    /// Whether a caption too long for the label ends in "…" where it is cut, and shows whole as the
    /// label's hint, rather than losing letters at the edge.
    bool Elided() const { return elided_; }
    void SetElided(bool elided);
    /// The caption as it is drawn.
    QString shownText() const;

    /// The text's colour under the mouse.
    QColor FlyOverColor() const { return colourOr(flyOverColour_, initialFontColour()); }
    void SetFlyOverColor(const QColor& colour) { flyOverColour_ = colour; }

signals:
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void makeRoomForEffect();
    void drawCaption(QPainter& painter, int offset, const QColor& colour) const;

    TTextStyle textStyle_ = tsRecessed;
    QColor shadowColour_;
    int shadowDepth_ = 2;
    QColor flyOverColour_;
    bool elided_ = false;
};

}  // namespace zandor
