#include "stitchdisc/formats/thumbnail_canvas.h"

#include <bit>
#include <cmath>

namespace zandor::stitchdisc {
namespace {

/// A header that understates the design's size makes for points far outside, and for slow lines.
Point withinReach(Point point) {
    constexpr int kFarthest = 256;
    return {std::clamp(point.x, -kFarthest, kFarthest), std::clamp(point.y, -kFarthest, kFarthest)};
}

/// Bresenham's line.
template <typename Visit>
constexpr void forEachPixel(Point from, Point to, Visit visit) {
    const Point step = {from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1};
    const int across = (to.x - from.x) * step.x;
    const int down = (to.y - from.y) * step.y;
    int error = across - down;
    for (int left = std::max(across, down); left >= 0; --left) {
        visit(from);
        const bool goesAcross = 2 * error > -down;
        const bool goesDown = 2 * error < across;
        from = {from.x + (goesAcross ? step.x : 0), from.y + (goesDown ? step.y : 0)};
        error += (goesDown ? across : 0) - (goesAcross ? down : 0);
    }
}

int nearest(int index, int from, int to) {
    return static_cast<int>(std::lrint(static_cast<double>(index) * from / to));
}

}  // namespace

constinit const std::array<ThumbnailCanvas::Patch, 64> ThumbnailCanvas::kShortLines = [] {
    std::array<Patch, 64> lines = {};
    for (int end = 0; end < std::ssize(lines); ++end) {
        forEachPixel({kPatchMiddle, kPatchMiddle}, {end % kPatchSide, end / kPatchSide},
                     [&](Point pixel) { lines[end] |= Patch{1} << (pixel.y * kPatchSide + pixel.x); });
    }
    return lines;
}();

ThumbnailCanvas::ThumbnailCanvas(int width, int height, Point pen)
    : width_(width), height_(height), pen_(pen), patches_(static_cast<std::size_t>(width) * height) {}

void ThumbnailCanvas::drawLongLine(Point to) {
    forEachPixel(withinReach(pen_), withinReach(to), [this](Point pixel) {
        if (contains(pixel))
            patches_[indexOf(pixel)] |= Patch{1} << (kPatchMiddle * kPatchSide + kPatchMiddle);
    });
}

void ThumbnailCanvas::clear() {
    std::ranges::fill(patches_, 0);
}

std::vector<bool> ThumbnailCanvas::pixels() const {
    std::vector<bool> pixels(patches_.size());
    for (int index = 0; index < std::ssize(patches_); ++index) {
        for (Patch rest = patches_[index]; rest != 0; rest &= rest - 1) {
            const int bit = std::countr_zero(rest);
            const Point pixel = {index % width_ + bit % kPatchSide - kPatchMiddle,
                                 index / width_ + bit / kPatchSide - kPatchMiddle};
            if (contains(pixel))
                pixels[indexOf(pixel)] = true;
        }
    }
    return pixels;
}

Bytes ThumbnailCanvas::SampleThumbnail(int width, int height, BitOrder order) const {
    const std::vector<bool> drawn = pixels();
    Bytes bytes(width * height / 8);
    for (int i = 0; i < width * height; ++i) {
        if (drawn[indexOf({nearest(i % width, width_, width), nearest(i / width, height_, height)})])
            bytes[i / 8] |= 1 << (order == BitOrder::LeftmostLow ? i % 8 : 7 - i % 8);
    }
    return bytes;
}

}  // namespace zandor::stitchdisc
