#pragma once

#include <QWidget>

#include "common/controls/painting.h"

namespace zandor {

/// What the panels and the group box share: a plain-text caption, a colour, and signals for the mouse
/// and the focus. The colour is the control's alone; its children do not inherit it.
class CaptionedWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)

public:
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    QColor Color() const { return colourOr(colour_, palette().color(QPalette::Window)); }
    void SetColor(const QColor& colour) { storeAndRepaint(*this, colour_, colour); }

signals:
    /// The left button was pressed and released on the control.
    void OnClick();
    void OnDblClick();
    void OnEnter();
    void OnExit();

protected:
    explicit CaptionedWidget(QWidget* parent) : QWidget(parent) {}

    bool hasOwnColour() const { return colour_.isValid(); }

    /// Called when the caption or the font has changed.
    virtual void captionResized() { updateGeometry(); }

    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor colour_;
    bool pressed_ = false;
};

}  // namespace zandor
