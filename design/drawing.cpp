#include "design/drawing.h"

#include <algorithm>
#include <cmath>

#include "design/palette.h"

namespace zandor {
namespace {

constexpr float kPixelsPerMillimetre = 3.78F;
/// Smaller than the picture's own measure, which leaves a border: the design takes about 70 % of it.
constexpr double kPixelsPerTenth = 1.0 / kPixelsPerMillimetre;

constexpr double kShortestSide = 16;
constexpr double kLongestSide = 4096;  // over a metre of cloth
constexpr int kMargin = 2;

/// Thread is one pixel wide on the picture. Magnified further than this it only costs time.
constexpr double kWidestLine = 8;

constexpr QRgb kTransparent = 0;

/// The side for the extent that the summary claims; for the measured one when that leaves no room.
int pictureSide(double claimed, double measured) {
    const auto pixels = [](double tenths) { return std::ceil(tenths / 10 * kPixelsPerMillimetre); };
    const double side = pixels(claimed) >= kShortestSide ? pixels(claimed) : pixels(measured);
    return static_cast<int>(std::clamp(side, kShortestSide, kLongestSide));
}

double scaleToFit(double extent, int side) {
    const double room = side - 2 * kMargin;
    return extent * kPixelsPerTenth > room ? room / extent : kPixelsPerTenth;
}

/// Steps through the blocks' thread colours. Past the list's end the last one stays.
class ThreadColours {
public:
    explicit ThreadColours(const std::vector<TPESCollorList>& blocks) : blocks_(blocks) {}

    QRgb next() {
        if (block_ < blocks_.size())
            FPaleta.SetPosition(blocks_[block_++].Pos);
        const Rgb colour = FPaleta.row().rgb();
        return qRgb(colour.red, colour.green, colour.blue);
    }

private:
    const std::vector<TPESCollorList>& blocks_;
    std::size_t block_ = 0;
    TtsPaletaBrother FPaleta;
};

}  // namespace

Drawing::Drawing(const DesignRecords& records) {
    if (records.EmbStitches.empty())
        return;
    // The summary's extents may be wrong, and they count leading moves that are not drawn. So they
    // only size the picture; the design is placed on it by where its stitches really are.
    const QRectF bounds = trace(records);
    size_ = {pictureSide(records.EmbSummary.Width, bounds.width()),
             pictureSide(records.EmbSummary.Height, bounds.height())};
    scale_ = std::min(scaleToFit(bounds.width(), size_.width()), scaleToFit(bounds.height(), size_.height()));
    const QPoint centre((size_.width() + 1) / 2, (size_.height() + 1) / 2);
    origin_ = centre - bounds.center() * scale_;
}

QRectF Drawing::trace(const DesignRecords& records) {
    segments_.reserve(records.EmbStitches.size());
    ThreadColours colours(records.EmbColours);
    QRgb colour = colours.next();
    QRgb lastColour = kTransparent;
    bool afterJump = false;
    QPointF start;
    QPointF position;
    QPointF least;
    QPointF most;
    for (const TTSEData& record : records.EmbStitches) {
        const bool first = &record == records.EmbStitches.data();
        if (!first)
            position += QPointF(record.d_x, record.d_y);
        least = {std::min(least.x(), position.x()), std::min(least.y(), position.y())};
        most = {std::max(most.x(), position.x()), std::max(most.y(), position.y())};
        if (record.flags == StitchKind::ColourChange) {
            colour = colours.next();
            continue;
        }
        // A jump may come first, and then no thread leads to the stitch after it either. Nor does
        // any lead from one colour's last stitch to the next one's first.
        const bool jump = record.flags == StitchKind::Jump;
        if (colour == lastColour)
            segments_.push_back({{start, position}, jump || afterJump ? kTransparent : colour});
        start = position;
        afterJump = jump;
        lastColour = colour;
    }
    return {least, most};
}

QImage Drawing::DrawStitches(StitchLines::TStitchLineProc drawLine, double zoom) const {
    const double scale = scale_ * zoom;
    StitchLines::Canvas canvas(size_ * zoom,
                               static_cast<float>(std::clamp(scale / kPixelsPerTenth, 1.0, kWidestLine)));
    const QPointF origin = origin_ * zoom;
    for (const auto& [line, colour] : segments_)
        drawLine(canvas, {origin + line.p1() * scale, origin + line.p2() * scale}, colour,
                 StitchLines::sdlLine);
    return canvas.bitmap;
}

}  // namespace zandor
