#include "stitchdisc/husqvarna/shv_preview.h"

namespace zandor::stitchdisc::husqvarna {
namespace {

constexpr std::int64_t kUnitsPerPixel = 10;
constexpr std::int64_t kLongestSide = 254;  // 255 marks another form of the file
constexpr std::uint8_t kBlue = 3;

class Preview {
public:
    explicit Preview(const codecs::DstExtents& extents)
        : corner_{extents.minX, extents.minY},
          unitsPerPixel_(std::max({kUnitsPerPixel, (extents.maxX - extents.minX) / kLongestSide + 1,
                                   (extents.maxY - extents.minY) / kLongestSide + 1})),
          last_(pixelAt({extents.maxX, extents.maxY})),
          pixels_(rows() * previewRowSize(rowLength())) {}

    void drawLine(Position from, Position to) {
        const Position a = pixelAt(from);
        const Position b = pixelAt(to);
        const std::int64_t length = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), std::int64_t{1}});
        for (std::int64_t i = 0; i <= length; ++i)
            set({a.x + (b.x - a.x) * i / length, a.y + (b.y - a.y) * i / length});
    }

    Bytes bytes() const {
        Bytes bytes;
        for (const std::size_t divisor : {1, 2, 2}) {  // the size, then the centre twice
            bytes.push_back(static_cast<std::uint8_t>(rows() / divisor));
            bytes.push_back(static_cast<std::uint8_t>(rowLength() / divisor));
        }
        append(bytes, pixels_);
        return bytes;
    }

private:
    std::size_t rows() const { return static_cast<std::size_t>(last_.x) + 1; }
    std::size_t rowLength() const { return static_cast<std::size_t>(last_.y) + 1; }

    Position pixelAt(Position at) const {
        return {(at.x - corner_.x) / unitsPerPixel_, (at.y - corner_.y) / unitsPerPixel_};
    }

    void set(Position pixel) {
        const auto row = static_cast<std::size_t>(pixel.x);
        const auto column = static_cast<std::size_t>(pixel.y);
        pixels_[row * previewRowSize(rowLength()) + column / 2] |= column % 2 == 0 ? kBlue << 4 : kBlue;
    }

    Position corner_;
    std::int64_t unitsPerPixel_;
    Position last_;
    Bytes pixels_;
};

}  // namespace

Bytes shvPreview(const Design& design) {
    Preview preview(design.extents());
    Position at;
    bool sewing = false;
    for (const Step& step : design.steps) {
        const Position from = at;
        at.advance(step);
        if (step.action == Action::Stitch)
            preview.drawLine(sewing ? from : at, at);
        sewing = step.action == Action::Stitch;
    }
    return preview.bytes();
}

}  // namespace zandor::stitchdisc::husqvarna
