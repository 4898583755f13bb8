#include "common/controls/captioned_widget.h"

#include <utility>

#include <QMouseEvent>

namespace zandor {

void CaptionedWidget::SetCaption(const QString& caption) {
    if (storeAndRepaint(*this, caption_, caption))
        captionResized();
}

void CaptionedWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        captionResized();
}

void CaptionedWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit OnEnter();
}

void CaptionedWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit OnExit();
}

void CaptionedWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    else
        QWidget::mousePressEvent(event);
}

void CaptionedWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        QWidget::mouseReleaseEvent(event);
    else if (std::exchange(pressed_, false) && rect().contains(event->position().toPoint()))
        emit OnClick();
}

void CaptionedWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
    else
        event->ignore();
}

}  // namespace zandor
