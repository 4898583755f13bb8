#include "thumbnail/design_painter.h"

#include <algorithm>

#include "thumbnail/pens.h"

namespace zandor::thumbnail {
namespace {

using Blocks = std::span<const SewnDesign::Block>;

constexpr float kThreadWidth = 4.2F;  // tenths of a millimetre, as common thread lies on the cloth
constexpr float kWidestThreadPixels = 16;
/// About a second's work. Only a design that goes over the same spot without end comes near it.
constexpr double kMostThreadPixels = 2e8;

/// From design units to pixels.
class Fit {
public:
    Fit(const SewnDesign& design, const QRect& area) : left_(design.left), top_(design.top) {
        const auto width = static_cast<float>(design.measure.width);
        const auto height = static_cast<float>(design.measure.height);
        // The outermost stitches need room for their thread, and a pixel for its soft edge.
        scale_ = std::min(static_cast<float>(area.width() - 1) / (width + kThreadWidth),
                          static_cast<float>(area.height() - 1) / (height + kThreadWidth));
        const QPointF centre = QRectF(area).center();
        corner_ = {static_cast<float>(centre.x()) - width * scale_ / 2,
                   static_cast<float>(centre.y()) - height * scale_ / 2};
    }

    float scale() const { return scale_; }

    Point pixelAt(int x, int y) const {
        return {corner_.x + static_cast<float>(x - left_) * scale_,
                corner_.y + static_cast<float>(y - top_) * scale_};
    }

private:
    int left_;
    int top_;
    float scale_;
    Point corner_;
};

template <class Pen>
void sew(const SewnDesign& design, const SewnDesign::Block& block, const Fit& fit, const Pen& pen) {
    for (const SewnDesign::Run& run : design.runsOf(block)) {
        int x = run.x;
        int y = run.y;
        Point from = fit.pixelAt(x, y);
        for (const auto [dx, dy] : design.stepsOf(run)) {
            x += dx;
            y += dy;
            const Point to = fit.pixelAt(x, y);
            pen.stitch(from, to);
            from = to;
        }
    }
}

/// Roughly how many pixels are painted when `blocks` are drawn in thread of that width.
double threadPixels(const SewnDesign& design, Blocks blocks, float scale, float width) {
    std::int64_t length = 0;
    std::int64_t stitches = 0;
    for (const SewnDesign::Block& block : blocks) {
        stitches += block.stitches;
        for (const SewnDesign::Run& run : design.runsOf(block)) {
            for (const auto [dx, dy] : design.stepsOf(run))
                length += std::max(std::abs(dx), std::abs(dy));
        }
    }
    return (static_cast<double>(length) * scale + static_cast<double>(stitches) * width) * width;
}

}  // namespace

void paintBlocks(QImage& image, const QRect& area, const SewnDesign& design, Blocks blocks, StitchLook look) {
    if (area.isEmpty())
        return;
    const Fit fit(design, area);
    const float width = std::min(kThreadWidth * fit.scale(), kWidestThreadPixels);
    const bool asThread = look == StitchLook::Thread && width >= 1 &&
                          threadPixels(design, blocks, fit.scale(), width) <= kMostThreadPixels;
    for (const SewnDesign::Block& block : blocks) {
        if (asThread)
            sew(design, block, fit, ThreadPen(image, block.colour, width));
        else
            sew(design, block, fit, LinePen(image, block.colour));
    }
}

}  // namespace zandor::thumbnail
