#include "stitchdisc/formats/text_header.h"

#include <charconv>
#include <filesystem>

#include "codecs/dst_header.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kPlusXOffset = 41;
constexpr std::size_t kMinusXOffset = 50;
constexpr std::size_t kPlusYOffset = 59;
constexpr std::size_t kMinusYOffset = 68;
constexpr std::size_t kExtentWidth = 5;

codecs::DstExtents withYUp(const Extents& extents) {
    return {.minX = extents.left, .maxX = extents.right, .minY = -extents.bottom, .maxY = -extents.top};
}

/// Without its sign; 0 when the field holds no number.
int extentAt(const ByteReader& in, std::size_t offset) {
    const Bytes bytes = in.bytesAt(offset, kExtentWidth);
    std::string_view field = asText(bytes);
    field.remove_prefix(std::min(field.find_first_not_of(" +-"), field.size()));
    int extent = 0;
    std::from_chars(field.data(), field.data() + field.size(), extent);
    return extent;
}

}  // namespace

Bytes textHeader(const DesignNames& names, const ConversionState& state, TextHeaderUse use) {
    const bool forMachines = use == TextHeaderUse::Machine;
    // A machine shows the label as the design's name: that of the file written, as a disc lists it.
    const codecs::DstHeader header{
        .name = forMachines ? std::filesystem::path(names.design).stem().native() : names.source,
        .kind = forMachines ? "" : codecs::dstHeaderKind(names.destination),
        .forMachines = forMachines,
        .recordCount = state.recordCount,
        .colourCount = state.colourNumber,
        .extents = withYUp(state.plotExtents),
        .lastX = state.plot.x,
        .lastY = -state.plot.y,
        .centredOn = withYUp(state.travelExtents)};
    requireFit(codecs::fitsDstHeader(header), "a count is wider than its field in the header");
    return codecs::encodeDstHeader(header);
}

Extents readTextHeaderExtents(const ByteReader& in) {
    return {.left = -extentAt(in, kMinusXOffset),
            .top = -extentAt(in, kPlusYOffset),
            .right = extentAt(in, kPlusXOffset),
            .bottom = extentAt(in, kMinusYOffset)};
}

}  // namespace zandor::stitchdisc
