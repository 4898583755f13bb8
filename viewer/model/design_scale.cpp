#include "viewer/model/design_scale.h"

#include <algorithm>
#include <cmath>

namespace zandor {
namespace {

/// In thousandths, so that whole sizes come out whole.
constexpr std::int64_t kPixelsPerMm = 3'780;

/// For a design that is one straight line, or one point.
constexpr int kSideWithoutExtent = 8;

int realPixels(int tenthsOfMm) {
    return static_cast<int>(tenthsOfMm * kPixelsPerMm / 10'000);
}

int scaledSide(int pixels, double scale) {
    // The nudge keeps 30 × 0.1 from being cut to 2.
    const int side = static_cast<int>(pixels * scale + 1e-9);
    return side > 0 ? side : kSideWithoutExtent;
}

}  // namespace

ScaledDesign scaleToFit(const DesignFacts& design, QSize box) {
    const int width = realPixels(design.width);
    const int height = realPixels(design.height);

    double scale = 1;
    if (width > box.width() || height > box.height()) {
        const double exact = std::min(static_cast<double>(box.width()) / std::max(width, 1),
                                      static_cast<double>(box.height()) / std::max(height, 1));
        const long tenths = std::lround(exact * 100) / 10;
        scale = tenths > 0 ? static_cast<double>(tenths) / 10 : exact;
    }
    return {scale, {scaledSide(width, scale), scaledSide(height, scale)}};
}

}  // namespace zandor
