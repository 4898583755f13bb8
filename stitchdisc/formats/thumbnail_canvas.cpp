#include "stitchdisc/formats/thumbnail_canvas.h"

#include <cmath>

namespace zandor::stitchdisc {
namespace {

/// A header that understates the design's size makes for points far outside, and for slow lines.
constexpr int kFarthest = 256;

Point withinReach(Point point) {
    return {std::clamp(point.x, -kFarthest, kFarthest), std::clamp(point.y, -kFarthest, kFarthest)};
}

}  // namespace

ThumbnailCanvas::ThumbnailCanvas(int width, int height, Point pen)
    : width_(width), height_(height), pen_(pen), pixels_(static_cast<std::size_t>(width) * height) {}

void ThumbnailCanvas::DrawThumbnailStep(Point point) {
    Point at = withinReach(pen_);
    const Point end = withinReach(point);
    pen_ = point;

    // Bresenham's line.
    const int across = std::abs(end.x - at.x);
    const int down = std::abs(end.y - at.y);
    const Point step = {at.x < end.x ? 1 : -1, at.y < end.y ? 1 : -1};
    int error = across - down;
    for (int left = std::max(across, down); left >= 0; --left) {
        if (contains(at))
            pixels_[at.y * width_ + at.x] = 1;
        const bool goesAcross = 2 * error > -down;
        const bool goesDown = 2 * error < across;
        at = {at.x + (goesAcross ? step.x : 0), at.y + (goesDown ? step.y : 0)};
        error += (goesDown ? across : 0) - (goesAcross ? down : 0);
    }
}

void ThumbnailCanvas::clear() {
    std::ranges::fill(pixels_, 0);
}

Bytes ThumbnailCanvas::SampleThumbnail(BitOrder order) const {
    Bytes bytes(pixels_.size() / 8);
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        bytes[i / 8] |= pixels_[i] << (order == BitOrder::LeftmostLow ? i % 8 : 7 - i % 8);
    return bytes;
}

ThumbnailCanvas ThumbnailCanvas::reduced(int width, int height) const {
    const auto nearest = [](int index, int from, int to) {
        return std::lrint(static_cast<double>(index) * from / to);
    };
    ThumbnailCanvas copy(width, height, {});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            copy.pixels_[y * width + x] =
                pixels_[nearest(y, height_, height) * width_ + nearest(x, width_, width)];
    }
    return copy;
}

}  // namespace zandor::stitchdisc
