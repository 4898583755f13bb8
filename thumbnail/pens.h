#pragma once

#include <array>

#include <QImage>

#include "codecs/colour.h"

// Two antialiased pens that write straight into an opaque 32-bit image. A stitch is only a few
// pixels long, so setting a line up is most of its cost, and QPainter's wide pens take many
// times as long over it.
namespace zandor::thumbnail {

/// In pixels; (0.5, 0.5) is the middle of the first one.
struct Point {
    float x;
    float y;
};

/// An image's pixels, or their mirror over the diagonal, in which a steep line is a shallow one.
struct Surface {
    /// `cover` runs from 0 to 256. Pixels outside the image are left out.
    void blend(int x, int y, QRgb colour, int cover) const;

    QRgb* pixels;
    unsigned width;
    unsigned height;
    std::ptrdiff_t xStride;
    std::ptrdiff_t yStride;
};

/// Draws in one flat colour, a pixel wide.
class LinePen {
public:
    LinePen(QImage& image, Rgb colour);

    void stitch(Point from, Point to) const;

private:
    std::array<Surface, 2> surfaces_;  ///< upright and mirrored
    QRgb colour_;
};

/// Draws a round thread that shines by its direction and sinks into the cloth at both ends.
class ThreadPen {
public:
    ThreadPen(QImage& image, Rgb colour, float width);

    void stitch(Point from, Point to) const;

private:
    static constexpr int kShades = 64;

    std::array<Surface, 2> surfaces_;  ///< upright and mirrored
    float radius_;
    std::array<QRgb, kShades> shades_;  ///< from deep shadow to highlight
};

}  // namespace zandor::thumbnail
