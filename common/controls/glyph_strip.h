#pragma once

#include <QByteArray>
#include <QImage>

namespace zandor {

/// The pictures of the check boxes: one row of square cells, four to a style, in the order unchecked,
/// checked, unchecked and disabled, checked and disabled. The source is a drawing, so that the bitmap made
/// from it is sharp on any screen. For the UI thread only.
class GlyphStrip {
public:
    /// A file that cannot be loaded gives an empty strip.
    explicit GlyphStrip(const QString& svgFile);

    /// The resource "CHECKBOX", which all boxes share.
    static const GlyphStrip& shared();

    /// 0 for an empty strip.
    int cellSize() const { return size_.height(); }
    int styleCount() const;

    /// The cell of a style, counted from 1, for a screen of that pixel ratio.
    QImage glyph(int style, bool checked, bool enabled, qreal pixelRatio) const;

private:
    QByteArray drawing_;
    QSize size_{0, 0};
    mutable QImage bitmap_;  ///< at the pixel ratio last asked for
};

}  // namespace zandor
