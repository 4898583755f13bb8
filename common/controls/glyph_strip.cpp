#include "common/controls/glyph_strip.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace zandor {
namespace {

constexpr int kCellsPerStyle = 4;

QImage rendered(const QByteArray& drawing, QSize size) {
    QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    QSvgRenderer(drawing).render(&painter);
    painter.end();
    return bitmap;
}

}  // namespace

GlyphStrip::GlyphStrip(const QString& svgFile) {
    if (QFile file(svgFile); file.open(QIODevice::ReadOnly))
        drawing_ = file.readAll();
    if (const QSvgRenderer renderer(drawing_); renderer.isValid())
        size_ = renderer.defaultSize();
}

const GlyphStrip& GlyphStrip::shared() {
    static const GlyphStrip strip(":/CHECKBOX");
    return strip;
}

int GlyphStrip::styleCount() const {
    return size_.isEmpty() ? 0 : size_.width() / (kCellsPerStyle * cellSize());
}

QImage GlyphStrip::glyph(int style, bool checked, bool enabled, qreal pixelRatio) const {
    if (size_.isEmpty())
        return {};
    // Whole device pixels a cell, or a fractional ratio would let a neighbour bleed in.
    const int side = qRound(cellSize() * pixelRatio);
    if (bitmap_.height() != side)
        bitmap_ = rendered(drawing_, {size_.width() * side / cellSize(), side});

    const int cell = (style - 1) * kCellsPerStyle + (enabled ? 0 : 2) + (checked ? 1 : 0);
    QImage picture = bitmap_.copy(cell * side, 0, side, side);
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

}  // namespace zandor
