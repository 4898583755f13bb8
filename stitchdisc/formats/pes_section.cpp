#include "stitchdisc/formats/pes_section.h"

#include <bit>

#include "codecs/pec_record.h"

namespace zandor::stitchdisc {
namespace {

// From the start of the embroidery object, which follows the file's own header.
constexpr std::size_t kObjectSize = 88;
constexpr std::size_t kBoundsOffset = 15;
constexpr std::size_t kTransformOffset = 31;
constexpr std::size_t kSizeOffset = 55;
constexpr std::size_t kBlockCountOffset = 73;

/// Where the design's middle lies on the editor's page.
constexpr int kPageMiddle = 1000;
constexpr int kNewClass = 0xFFFF;

HeaderBuilder fileHeader(PesHoop hoop) {
    if (hoop.hoopCode != PesHoop::Size::Large)
        return HeaderBuilder(16).text(0, "#PES0001").words(12, {hoop.hoopCode == PesHoop::Size::Medium, 1});
    const int width = hoop.landscape ? 260 : 160;
    const int height = hoop.landscape ? 160 : 260;
    return HeaderBuilder(49)
        .text(0, "#PES0040")
        .words(12, {1})
        .text(14, "01")
        .words(23, {width, height, hoop.landscape, 7, 19, 0, 1, 1, 25, 1});
}

HeaderBuilder embroideryObject(const Extents& extents, int blockCount) {
    const auto bits = [](float number) { return std::bit_cast<std::uint32_t>(number); };
    const int width = extents.width();
    const int height = extents.height();
    HeaderBuilder object(kObjectSize);
    object.words(0, {1, kNewClass, 0, 7}).text(8, "CEmbOne");
    for (const std::size_t offset : {kBoundsOffset, kBoundsOffset + 8}) {
        object.words(offset, {kPageMiddle + extents.left, kPageMiddle - extents.bottom,
                              kPageMiddle + extents.right, kPageMiddle - extents.top});
    }
    return object.longs(kTransformOffset, {bits(1), 0, 0, bits(1), bits(kPageMiddle), bits(kPageMiddle)})
        .words(kSizeOffset, {1, -(width + 1) / 2, height / 2, width, height})
        .words(kBlockCountOffset, {blockCount, kNewClass, 0, 7})
        .text(kBlockCountOffset + 8, "CSewSeg");
}

}  // namespace

PesSectionWriter::PesSectionWriter(ByteWriter& out, PesHoop hoop, Bytes colourIndices)
    : out_(out), colourIndices_(std::move(colourIndices)) {
    WritePesHeader(hoop);
}

void PesSectionWriter::WritePesHeader(PesHoop hoop) {
    out_.write(fileHeader(hoop));
    objectOffset_ = out_.position();
    out_.fill(kObjectSize, 0);
}

void PesSectionWriter::WritePesRecord(const StitchMove& move, const ConversionState& state) {
    if (move.mark == Mark::Stop && blockCount_ > 0)
        writePoint(lastPoint_);
    if (move.state == MoveState::ColourChange) {
        if (state.repeatsColourChange())
            return;
        blockStarts_.push_back(std::max(blockCount_, 1));
    }

    // Jumps are points like any other, but a design that opens with one opens with an empty jump block.
    const bool jumpBlock = blockCount_ == 0 && move.state == MoveState::Jump;
    if (blockCount_ == 0)
        beginBlock(jumpBlock ? kJumpBlock : kStitchBlock);
    if (jumpBlock || (move.state > MoveState::Jump && move.state != MoveState::Trim))
        beginBlock(kStitchBlock);
    writePoint(state.plot);
}

void PesSectionWriter::FinishPesSection(const Extents& extents) {
    if (blockCount_ == 0)
        beginBlock(kStitchBlock);
    endBlock();
    out_.putWords(blockStarts_.size());
    for (std::size_t i = 0; i < blockStarts_.size(); ++i)
        out_.putWords(blockStarts_[i], colourIndices_.at(i));
    out_.fill(8, 0);

    out_.patch(objectOffset_, embroideryObject(extents, blockCount_));
    out_.patch(codecs::kPesPecOffsetField,
               HeaderBuilder(4).longs(0, {static_cast<std::int64_t>(out_.position())}));
}

void PesSectionWriter::beginBlock(BlockKind kind) {
    if (blockCount_ > 0) {
        endBlock();
        out_.put(0x03, 0x80);
    }
    requireFit(++blockCount_ <= kLargestWord, "the design has more blocks than PES can count");
    out_.putWords(kind, colourIndices_.at(blockStarts_.size() - 1));
    blockCountPos_ = out_.position();
    out_.putWords(0);
    blockPoints_ = 0;
}

void PesSectionWriter::endBlock() {
    out_.patchWord(blockCountPos_, blockPoints_);
}

inline void PesSectionWriter::writePoint(Point point) {
    if (blockPoints_ == kLargestWord)
        beginBlock(kStitchBlock);
    out_.put(point.x, point.x >> 8, point.y, point.y >> 8);
    ++blockPoints_;
    lastPoint_ = point;
}

}  // namespace zandor::stitchdisc
