#include "common/controls/painting.h"

#include <cmath>

#include <QGuiApplication>
#include <QPainter>

namespace zandor {

QRect drawOutlines(QPainter& painter, QRect area, const EdgeColours& colours, int count, TSides sides) {
    // Filled strips, not pen lines: those straddle two rows of device pixels on a scaled screen.
    for (; count > 0 && area.isValid(); --count, area.adjust(1, 1, -1, -1)) {
        if (sides.testFlag(sdLeft))
            painter.fillRect(area.left(), area.top(), 1, area.height(), colours.topLeft);
        if (sides.testFlag(sdTop))
            painter.fillRect(area.left(), area.top(), area.width(), 1, colours.topLeft);
        if (sides.testFlag(sdRight))
            painter.fillRect(area.right(), area.top(), 1, area.height(), colours.bottomRight);
        if (sides.testFlag(sdBottom))
            painter.fillRect(area.left(), area.bottom(), area.width(), 1, colours.bottomRight);
    }
    return area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0));
}

QColor highlightColour(const QWidget& control) {
    return control.palette().color(QPalette::Light);
}

QColor shadowColour(const QWidget& control) {
    return control.palette().color(QPalette::Dark);
}

QColor fontColour(const QWidget& control) {
    return control.palette().color(QPalette::WindowText);
}

QColor initialFontColour() {
    return QGuiApplication::palette().color(QPalette::WindowText);
}

int textWidth(const QWidget& control, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(control.font(), &control).horizontalAdvance(text)));
}

}  // namespace zandor
