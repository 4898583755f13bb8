#pragma once

#include <array>
#include <vector>

#include "codecs/bytes.h"
#include "stitchdisc/formats/stitch_move.h"

namespace zandor::stitchdisc {

/// A small picture of one bit a pixel, on which the stitches of a PES or SEW thumbnail are drawn.
/// The pen may be outside it.
class ThumbnailCanvas {
public:
    enum class BitOrder { LeftmostLow, LeftmostHigh };

    ThumbnailCanvas(int width, int height, Point pen);

    void moveTo(Point point) { pen_ = point; }

    /// Draws a line from the pen to the point, with both its ends, and leaves the pen there.
    void DrawThumbnailStep(Point point) {
        const auto column = static_cast<unsigned>(point.x - pen_.x + kPatchMiddle);
        const auto row = static_cast<unsigned>(point.y - pen_.y + kPatchMiddle);
        if ((column | row) < kPatchSide && contains(pen_))
            patches_[indexOf(pen_)] |= kShortLines[row * kPatchSide + column];
        else
            drawLongLine(point);
        pen_ = point;
    }

    void clear();

    /// The picture at that size, row after row and eight pixels a byte. Each pixel is the canvas's nearest.
    Bytes SampleThumbnail(int width, int height, BitOrder order) const;

private:
    // At this scale nearly every stitch is a few pixels long, and there may be millions. So each pixel
    // has a patch, one bit for each of the 8 by 8 pixels around it, and a short line is one ready mask.
    using Patch = std::uint64_t;
    static constexpr int kPatchSide = 8;
    static constexpr int kPatchMiddle = 3;
    static const std::array<Patch, 64> kShortLines;  ///< from the middle to each pixel of a patch

    bool contains(Point point) const {
        return point.x >= 0 && point.x < width_ && point.y >= 0 && point.y < height_;
    }

    int indexOf(Point point) const { return point.y * width_ + point.x; }

    void drawLongLine(Point to);
    std::vector<bool> pixels() const;

    int width_;
    int height_;
    Point pen_;
    std::vector<Patch> patches_;
};

}  // namespace zandor::stitchdisc
