#include "thumbnail/pens.h"

#include <algorithm>
#include <cmath>

namespace zandor::thumbnail {
namespace {

/// A line that runs to the right and at most as far up or down, on the surface where it does so.
struct ShallowLine {
    ShallowLine(const Surface& upright, Point a, Point b) : surface(upright), from(a), to(b) {
        if (std::abs(b.y - a.y) > std::abs(b.x - a.x)) {
            surface = upright.transposed();
            from = {a.y, a.x};
            to = {b.y, b.x};
        }
        if (from.x > to.x)
            std::swap(from, to);
        slope = to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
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

QRgb mixed(QRgb under, QRgb over, float share) {
    constexpr QRgb kRedAndBlue = 0x00FF00FF;
    constexpr QRgb kGreen = 0x0000FF00;
    const auto weight = static_cast<QRgb>(static_cast<int>(share * 256));
    const auto mix = [&](QRgb mask) {
        return ((under & mask) * (256 - weight) + (over & mask) * weight) >> 8 & mask;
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
        return mixed(colour, qRgb(0, 0, 0), kDeepestShadow * (1 - light / kPlainLight));
    return mixed(colour, qRgb(255, 255, 255), kBrightestShine * (light - kPlainLight) / (1 - kPlainLight));
}

/// How much light a thread's ridge throws back: most when it lies across light from the upper left.
float sheenOf(float dx, float dy) {
    constexpr float kDullest = 0.68F;
    constexpr Point kAcrossLight = {0.87F, -0.49F};
    const float along = dx * kAcrossLight.x + dy * kAcrossLight.y;
    return kDullest + (1 - kDullest) * along * along / std::max(dx * dx + dy * dy, 1e-6F);
}

}  // namespace

Surface::Surface(QImage& image)
    : pixels(reinterpret_cast<QRgb*>(image.bits())),
      width(image.width()),
      height(image.height()),
      yStride(image.bytesPerLine() / std::ptrdiff_t{sizeof(QRgb)}) {}

Surface Surface::transposed() const {
    Surface mirror = *this;
    std::swap(mirror.width, mirror.height);
    std::swap(mirror.xStride, mirror.yStride);
    return mirror;
}

inline void Surface::blend(int x, int y, QRgb colour, float cover) const {
    if (x < 0 || x >= width || y < 0 || y >= height)
        return;
    QRgb& pixel = pixels[x * xStride + y * yStride];
    pixel = mixed(pixel, colour, cover);
}

LinePen::LinePen(QImage& image, Rgb colour) : surface_(image), colour_(pixelValue(colour)) {}

void LinePen::stitch(Point from, Point to) const {
    // The ends reach a little further, so that a stitch much shorter than a pixel still shows.
    constexpr float kCap = 0.3F;
    const ShallowLine line(surface_, from, to);
    const QRgb colour = colour_;
    const float start = line.from.x - kCap;
    const float end = line.to.x + kCap;
    const int last = pixelOf(end);
    for (int x = pixelOf(start); x <= last; ++x) {
        const auto left = static_cast<float>(x);
        const float cover = std::max(std::min(end, left + 1) - std::max(start, left), 0.0F);
        const float top = line.yAtColumn(x) - 0.5F;
        const int y = pixelOf(top);
        const float lower = cover * (top - static_cast<float>(y));
        line.surface.blend(x, y, colour, cover - lower);
        line.surface.blend(x, y + 1, colour, lower);
    }
}

ThreadPen::ThreadPen(QImage& image, Rgb colour, float width) : surface_(image), radius_(width / 2) {
    for (int shade = 0; shade < kShades; ++shade)
        shades_[shade] = shadeOf(pixelValue(colour), static_cast<float>(shade) / (kShades - 1));
}

void ThreadPen::stitch(Point from, Point to) const {
    constexpr float kEdgeShadow = 0.5F;
    constexpr float kEndShadow = 0.45F;
    const ShallowLine line(surface_, from, to);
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
            line.surface.blend(x, y, shades_[shade], std::min(reach - distance, 1.0F));
        }
    }
}

}  // namespace zandor::thumbnail
