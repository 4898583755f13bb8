#pragma once

#include <span>

#include <QLineF>
#include <QRgb>

class QImage;

// Antialiased, clipped lines whose colour can change along their way. QPainter has no such pen, and
// its wide pens are far too slow for a design's worth of stitches.
namespace zandor {

struct Stroke {
    /// Not premultiplied. Passed once from the line's start to its end, blending between neighbours.
    std::span<const QRgb> pattern;
    float width = 1;
    bool withEndPixel = false;
    /// Laid on twice, and shaded across its width where there are pixels enough to show that.
    bool asThread = false;
};

/// The colour of such a pattern where `progress`, from 0 to 1, of the way is done.
QRgb colourAt(std::span<const QRgb> pattern, float progress);

/// Whole coordinates are the centres of pixels. `bitmap` is in Format_ARGB32_Premultiplied.
void drawStroke(QImage& bitmap, const QLineF& line, const Stroke& stroke);

}  // namespace zandor
