#pragma once

#include <vector>

#include "codecs/bytes.h"
#include "stitchdisc/formats/stitch_move.h"

namespace zandor::stitchdisc {

/// A small picture of one bit a pixel, on which the stitches of a PES or SEW thumbnail are drawn.
/// The pen may be outside it.
class ThumbnailCanvas {
public:
    enum class BitOrder { LeftmostLow, LeftmostHigh };

    /// The width is a multiple of 8.
    ThumbnailCanvas(int width, int height, Point pen);

    void moveTo(Point point) { pen_ = point; }

    /// Draws a line from the pen to the point, with both its ends, and leaves the pen there.
    void DrawThumbnailStep(Point point);

    void clear();

    /// Row after row, eight pixels a byte.
    Bytes SampleThumbnail(BitOrder order) const;

    /// A smaller picture, each of whose pixels is the nearest one of this.
    ThumbnailCanvas reduced(int width, int height) const;

private:
    bool contains(Point point) const {
        return point.x >= 0 && point.x < width_ && point.y >= 0 && point.y < height_;
    }

    int width_;
    int height_;
    Point pen_;
    std::vector<char> pixels_;
};

}  // namespace zandor::stitchdisc
