#include "design/strokes.h"

#include <algorithm>
#include <cmath>

#include <QImage>

namespace zandor {
namespace {

/// Weights are in 256ths, so that two channels can be worked in one multiplication.
constexpr unsigned kWhole = 256;
constexpr QRgb kEvenChannels = 0x00FF00FF;
constexpr QRgb kRounding = 0x00800080;
constexpr QRgb kOpaque = 0xFF000000;

/// How much darker a wide thread is at its edges than along its middle.
constexpr float kEdgeShade = 0.45F;

unsigned weightOf(float share) {
    return static_cast<int>(share * kWhole + 0.5F);  // NOLINT(bugprone-incorrect-roundings): never negative
}

unsigned alphaWeight(QRgb colour) {
    const unsigned alpha = qAlpha(colour);
    return alpha + alpha / 128;
}

QRgb mixed(QRgb from, QRgb to, unsigned weight) {
    const unsigned rest = kWhole - weight;
    const QRgb even = (from & kEvenChannels) * rest + (to & kEvenChannels) * weight + kRounding;
    const QRgb odd = (from >> 8 & kEvenChannels) * rest + (to >> 8 & kEvenChannels) * weight + kRounding;
    return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

/// The line seen along the axis in which it runs furthest, so that one loop serves every direction.
struct Axis {
    float from;
    float extent;
    int pixels;
    qsizetype stride;

    /// The pixels from `low` to `high` that the bitmap has.
    std::pair<int, int> clipped(float low, float high) const {
        const auto size = static_cast<float>(pixels);
        return {static_cast<int>(std::clamp(low + 1, 0.0F, size)),
                static_cast<int>(std::clamp(high + 1, 0.0F, size))};
    }
};

}  // namespace

QRgb colourAt(std::span<const QRgb> pattern, float progress) {
    const std::size_t last = pattern.size() - 1;
    const unsigned place = weightOf(progress * static_cast<float>(last));
    const std::size_t entry = place / kWhole;
    return mixed(pattern[entry], pattern[std::min(entry + 1, last)], place % kWhole);
}

void drawStroke(QImage& bitmap, const QLineF& line, const Stroke& stroke) {
    Axis major = {static_cast<float>(line.x1()), static_cast<float>(line.dx()), bitmap.width(), 1};
    Axis minor = {static_cast<float>(line.y1()), static_cast<float>(line.dy()), bitmap.height(),
                  bitmap.width()};
    if (std::abs(minor.extent) > std::abs(major.extent))
        std::swap(major, minor);

    const float length = std::sqrt(major.extent * major.extent + minor.extent * minor.extent);
    const float drawnLength = stroke.withEndPixel ? length + 1 : length;
    if (drawnLength == 0)
        return;
    const float cosine = length > 0 ? major.extent / length : 1;
    const float sine = length > 0 ? minor.extent / length : 0;
    const float slope = sine / cosine;
    const float progressPerPixel = 1 / drawnLength;

    const float reach = (stroke.width + 1) / 2;  // from the middle to the last pixel centre that is touched
    const float minorReach = reach / std::abs(cosine);
    const float majorReach = 1 + reach * std::abs(sine);
    const float shadePerSquare =
        stroke.asThread ? kEdgeShade * std::min(stroke.width - 1, 1.0F) / (reach * reach) : 0;

    auto* const pixels = reinterpret_cast<QRgb*>(bitmap.bits());
    const auto [first, end] = major.clipped(major.from + std::min(major.extent, 0.0F) - majorReach,
                                            major.from + std::max(major.extent, 0.0F) + majorReach);
    for (int column = first; column < end; ++column) {
        const float run = static_cast<float>(column) - major.from;
        const float middle = minor.from + run * slope;
        const auto [top, bottom] = minor.clipped(middle - minorReach, middle + minorReach);
        for (int row = top; row < bottom; ++row) {
            const float rise = static_cast<float>(row) - minor.from;
            const float along = run * cosine + rise * sine;
            const float across = rise * cosine - run * sine;
            const float lengthCovered = std::min(along + 1, drawnLength) - std::max(along, 0.0F);
            const float widthCovered = std::min(reach - std::abs(across), 1.0F);
            if (lengthCovered <= 0 || widthCovered <= 0)
                continue;

            QRgb colour = colourAt(stroke.pattern, std::max(along, 0.0F) * progressPerPixel);
            unsigned opacity = alphaWeight(colour) * weightOf(lengthCovered * widthCovered) / kWhole;
            if (stroke.asThread) {
                opacity += opacity * (kWhole - opacity) / kWhole;
                colour = mixed(colour, 0, weightOf(shadePerSquare * across * across));
            }
            QRgb& pixel = pixels[column * major.stride + row * minor.stride];
            pixel = mixed(pixel, colour | kOpaque, opacity);
        }
    }
}

}  // namespace zandor
