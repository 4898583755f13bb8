#pragma once

#include <QImage>
#include <QWidget>

namespace zandor::test {

/// What the control paints on a screen of that pixel ratio.
inline QImage pictureOf(QWidget& control, int pixelRatio = 1) {
    QImage picture(control.size() * pixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    control.render(&picture);
    return picture;
}

/// The bounds of the pixels of exactly that colour.
inline QRect boundsOf(const QImage& picture, const QColor& colour) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == colour.rgb())
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline QRect boundsOf(QWidget& control, const QColor& colour) {
    return boundsOf(pictureOf(control), colour);
}

inline constexpr QColor kInk = QColorConstants::Red;

/// Has the control write in kInk with hard edges, so that its text can be found by colour.
inline void useInk(QWidget& control) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, kInk);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::darkCyan);
    control.setPalette(palette);
    QFont font = control.font();
    font.setStyleStrategy(QFont::NoAntialias);
    control.setFont(font);
}

}  // namespace zandor::test
