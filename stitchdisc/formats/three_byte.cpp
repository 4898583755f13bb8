#include "stitchdisc/formats/three_byte.h"

#include "codecs/dst_record.h"
#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/text_header.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kBarudanUHeaderSize = 256;
constexpr std::size_t kT0xUnit = 12;

HeaderBuilder barudanUHeader(const ConversionState& state) {
    const Extents& extents = state.plotExtents;
    return HeaderBuilder(kBarudanUHeaderSize)
        .text(0, std::string(128, '0'))
        .words(128, {-extents.left, -extents.top, extents.right, extents.bottom})
        .longs(140, {state.recordCount - state.startRecords})
        .bytes(148, {0xCA, 0x07, 0x01, 0x00, 0x01});
}

}  // namespace

std::size_t headerSize(Frame frame) {
    if (frame == Frame::Text)
        return codecs::kDstHeaderSize;
    if (frame == Frame::BarudanU)
        return kBarudanUHeaderSize;
    return isT0x(frame) ? kT0xUnit : 0;
}

ThreeByteDecoder::ThreeByteDecoder(const Source& source, Frame frame) : Decoder(source), frame_(frame) {
    in_.seek(headerSize(frame));
}

PassPlan ThreeByteEncoder::begin() {
    out_.fill(headerSize(frame_), 0);
    writeStartRecords();
    return {.changesInPlace = changesInPlace()};
}

void ThreeByteEncoder::finish(const ConversionState& state) {
    writeEndRecords();
    if (frame_ == Frame::Text)
        out_.patch(0, textHeader(destination_.names, state, TextHeaderUse::Machine));
    else if (frame_ == Frame::BarudanU)
        out_.patch(0, barudanUHeader(state));
    else if (frame_ == Frame::PaddedT0x)
        padToUnits();
}

std::optional<SideFile> ThreeByteEncoder::sideFile(int count) const {
    return rgbSideFile(destination_, count);
}

void ThreeByteEncoder::padToUnits() {
    out_.fill(kT0xUnit - out_.position() % kT0xUnit, 0);
    const auto units = static_cast<std::int64_t>(out_.position() / kT0xUnit);
    requireFit(units <= kLargestWord, "the file is longer than its header can say");
    out_.patchWord(0, units);
}

}  // namespace zandor::stitchdisc
