#include "thumbnail/pens.h"

#include <algorithm>
#include <cmath>

namespace zandor::thumbnail {
namespace {

constexpr float kTiny = 1e-6F;  // keeps a stitch without length from dividing by zero

/// A line that runs to the right and at most as far up or down, on the surface where it does so.
struct ShallowLine {
    ShallowLine(const std::array<Surface, 2>& surfaces, Point a, Point b) {
        // Indexed rather than branched on, as a stitch's direction cannot be predicted.
        const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
        const float ends[2][2] = {{a.x, a.y}, {b.x, b.y}};
        const bool backward = ends[0][steep] > ends[1][steep];
        surface = surfaces[steep];
        from = {ends[backward][steep], ends[backward][!steep]};
        to = {ends[!backward][steep], ends[!backward][!steep]};
        slope = (to.y - from.y) / (to.x - from.x + kTiny);
    }

    float yAtColumn(int column) const {
        return from.y + slope * (static_cast<float>(column) + 0.5F - from.x);
    }

    Surface surface;
    Point from;
    Point to;
    float slope;
};

/// Rounds down. Much quicker than std::floor, and right for anything near the image.
int pixelOf(float position) {
    constexpr int kBias = 64;
    return static_cast<int>(position + kBias) - kBias;
}

/// Shares of a pixel are counted in 256ths.
constexpr int kShareBits = 8;
constexpr int kWhole = 1 << kShareBits;

int shares(float pixels) {
    return static_cast<int>(pixels * kWhole);
}

/// Red and blue lie far enough apart to be multiplied at once.
QRgb mixed(QRgb under, QRgb over, int share) {
    constexpr QRgb kRedAndBlue = 0x00FF00FF;
    constexpr QRgb kGreen = 0x0000FF00;
    const auto mix = [&](QRgb mask) {
        return ((under & mask) + (((over & mask) - (under & mask)) * share >> kShareBits)) & mask;
    };
    return qRgb(0, 0, 0) | mix(kRedAndBlue) | mix(kGreen);
}

QRgb pixelValue(Rgb colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

/// `light` runs from 0 to 1, and gives the plain colour at kPlainLight.
QRgb shadeOf(QRgb colour, float light) {
    constexpr float kPlainLight = 0.6F;
    constexpr float kDeepestShadow = 0.55F;
    constexpr float kBrightestShine = 0.3F;
    if (light < kPlainLight)
        return mixed(colour, qRgb(0, 0, 0), shares(kDeepestShadow * (1 - light / kPlainLight)));
    return mixed(colour, qRgb(255, 255, 255),
                 shares(kBrightestShine * (light - kPlainLight) / (1 - kPlainLight)));
}

/// How much light a thread's ridge throws back: most when it lies across light from the upper left.
float sheenOf(float dx, float dy) {
    constexpr float kDullest = 0.68F;
    constexpr Point kAcrossLight = {0.87F, -0.49F};
    const float along = dx * kAcrossLight.x + dy * kAcrossLight.y;
    return kDullest + (1 - kDullest) * along * along / (dx * dx + dy * dy + kTiny);
}

std::array<Surface, 2> surfacesOf(QImage& image) {
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const auto width = static_cast<unsigned>(image.width());
    const auto height = static_cast<unsigned>(image.height());
    const std::ptrdiff_t row = image.bytesPerLine() / std::ptrdiff_t{sizeof(QRgb)};
    return {{{pixels, width, height, 1, row}, {pixels, height, width, row, 1}}};
}

}  // namespace

inline void Surface::blend(int x, int y, QRgb colour, int cover) const {
    if (static_cast<unsigned>(x) >= width || static_cast<unsigned>(y) >= height)
        return;
    QRgb& pixel = pixels[x * xStride + y * yStride];
    pixel = mixed(pixel, colour, cover);
}

LinePen::LinePen(QImage& image, Rgb colour) : surfaces_(surfacesOf(image)), colour_(pixelValue(colour)) {}

void LinePen::stitch(Point from, Point to) const {
    // The ends reach a little further, so that a stitch much shorter than a pixel still shows.
    constexpr float kCap = 0.3F;
    const ShallowLine line(surfaces_, from, to);
    const QRgb colour = colour_;
    const int start = std::max(shares(line.from.x - kCap), 0);
    const int end = shares(line.to.x + kCap);
    const int first = start >> kShareBits;
    float top = (line.yAtColumn(first) - 0.5F) * kWhole;
    for (int x = first, left = start; left < end; ++x, left = x * kWhole, top += line.slope * kWhole) {
        const int cover = std::min(end, (x + 1) * kWhole) - left;
        const int y = static_cast<int>(top) >> kShareBits;
        const int lower = cover * (static_cast<int>(top) & (kWhole - 1)) >> kShareBits;
        line.surface.blend(x, y, colour, cover - lower);
        line.surface.blend(x, y + 1, colour, lower);
    }
}

ThreadPen::ThreadPen(QImage& image, Rgb colour, float width)
    : surfaces_(surfacesOf(image)), radius_(width / 2) {
    for (int shade = 0; shade < kShades; ++shade)
        shades_[shade] = shadeOf(pixelValue(colour), static_cast<float>(shade) / (kShades - 1));
}

void ThreadPen::stitch(Point from, Point to) const {
    constexpr float kEdgeShadow = 0.5F;
    constexpr float kEndShadow = 0.45F;
    const ShallowLine line(surfaces_, from, to);
    const float secant = std::sqrt(1 + line.slope * line.slope);
    const Point direction = {1 / secant, line.slope / secant};
    const Point middle = {(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2};
    const float halfLength = (line.to.x - line.from.x) * secant / 2;
    const float reach = radius_ + 0.5F;
    const float perReach = 1 / reach;
    const float perLength = 1 / (halfLength + reach);
    const float sheen = sheenOf(to.x - from.x, to.y - from.y) * (kShades - 1);

    const int lastColumn = pixelOf(line.to.x + radius_);
    for (int x = pixelOf(line.from.x - radius_); x <= lastColumn; ++x) {
        const float centre = line.yAtColumn(x);
        const int lastRow = pixelOf(centre + reach * secant - 0.5F);
        for (int y = pixelOf(centre - reach * secant + 0.5F); y <= lastRow; ++y) {
            const Point offset = {static_cast<float>(x) + 0.5F - middle.x,
                                  static_cast<float>(y) + 0.5F - middle.y};
            const float along = std::abs(offset.x * direction.x + offset.y * direction.y);
            const float across = offset.y * direction.x - offset.x * direction.y;
            const float beyond = std::max(along - halfLength, 0.0F);
            const float distance = std::sqrt(across * across + beyond * beyond);
            if (distance >= reach)
                continue;
            const float edge = distance * perReach;
            const float end = along * perLength;
            const float light = sheen * (1 - kEdgeShadow * edge * edge) * (1 - kEndShadow * end * end);
            const int shade = std::clamp(static_cast<int>(light), 0, kShades - 1);
            line.surface.blend(x, y, shades_[shade], std::min(shares(reach - distance), kWhole));
        }
    }
}

}  // namespace zandor::thumbnail
