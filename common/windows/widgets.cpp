#include "common/windows/widgets.h"

#include <QScreen>
#include <QWidget>

namespace zandor {

void centreOn(QWidget& window, const QWidget* anchor) {
    const bool showing = anchor != nullptr && anchor->window()->isVisible();
    const QRect area = showing ? anchor->window()->frameGeometry() : window.screen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}

}  // namespace zandor
