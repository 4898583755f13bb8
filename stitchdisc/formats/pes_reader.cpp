#include "stitchdisc/formats/pes_reader.h"

#include <cmath>
#include <utility>

#include "codecs/pec_record.h"
#include "stitchdisc/formats/palettes.h"
#include "stitchdisc/formats/pec_section.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kHoopOffset = 23;
constexpr std::uint8_t kLandscapeHoop[] = {0x04, 0x01, 0xA0};  // 260 by 160 mm
constexpr std::uint8_t kFirstNonValue = 0xB0;
constexpr std::uint8_t kColourChange[] = {0xFE, 0xB0};

/// One coordinate of the start point, from the middle of a design of that size.
int startFromMiddle(ByteView field, int size) {
    if (field[0] < 0x90 || field[0] >= kFirstNonValue)
        return 0;
    // Twelve bits that may be signed: only the largest hoops have room for the upper half.
    const int bits = (field[0] & 0x0F) << 8 | field[1];
    const int fromEdge = bits >= 2048 && bits > size ? bits - 4096 : bits;
    return static_cast<int>(std::lrint(fromEdge - size / 2.0));
}

/// Nothing, and one byte passed over, where the stream holds no value.
std::optional<codecs::PecAxis> takeValue(ByteReader& in) {
    ByteView rest = in.peek(2);
    const std::size_t available = rest.size();
    const auto value = available > 0 && rest[0] < kFirstNonValue ? codecs::takePecAxis(rest) : std::nullopt;
    in.skip(value ? available - rest.size() : 1);
    return value;
}

}  // namespace

PesDecoder::PesDecoder(const Source& source) : Decoder(source) {
    ReadPesHeader();
}

void PesDecoder::ReadPesHeader() {
    pesSourceTurned_ =
        std::ranges::equal(in_.bytesAt(kHoopOffset, std::size(kLandscapeHoop)), kLandscapeHoop);
    pecOffset_ = in_.numberAt<std::uint32_t>(codecs::kPesPecOffsetField);

    const std::uint64_t headerOffset = pecOffset_ + kPecStitchHeaderOffset;
    const Bytes header = in_.bytesAt(headerOffset, kPecStitchHeaderSize);
    // The end code is the last byte before the pictures.
    sourceLimit_ = headerOffset + (readLittleEndian<std::uint32_t>(header, kPecPicturesField) & 0xFFFFFF) - 1;
    const auto startOn = [&header](std::size_t axis) {
        return startFromMiddle(ByteView(header).subspan(kPecStartField + 2 * axis),
                               readLittleEndian<std::uint16_t>(header, kPecSizeField + 2 * axis));
    };
    start_ = {startOn(0), startOn(1)};
    if (pesSourceTurned_)
        start_ = {start_.y, -start_.x};
    // A VST file has no start point, so there it takes a move.
    startMovePending_ = source_.destination == FormatCode::Vst && start_ != Point();
    in_.seek(headerOffset + kPecStitchHeaderSize);
}

Point PesDecoder::start() const {
    return startMovePending_ ? Point() : start_;
}

ReadResult PesDecoder::read(StitchMove& move) {
    if (std::exchange(startMovePending_, false)) {
        // The way to the start point, where the needle stands before the first code: no needle-down.
        move.dx = start_.x;
        move.dy = -start_.y;
        move.state = MoveState::Jump;
        return ReadResult::Move;
    }
    const ReadResult result = ReadPesRecord(move);
    if (pesSourceTurned_)
        move.dx = -std::exchange(move.dy, move.dx);
    return result;
}

// Each code says by its own flags whether the needle goes down, also the first one and the one after a
// change. A change stands where the needle is; the move after it, to the new colour, is a code of its own.
ReadResult PesDecoder::ReadPesRecord(StitchMove& move) {
    while (in_.position() < sourceLimit_) {
        const ByteView next = in_.peek(2);
        if (next.size() < 2)
            break;
        if (std::ranges::equal(next, kColourChange)) {
            move.makeColourChange();
            in_.skip(3);
            return ReadResult::Move;
        }
        if (next[0] == kColourChange[0]) {
            in_.skip(2);
        } else if (const auto x = takeValue(in_), y = x ? takeValue(in_) : std::nullopt; x && y) {
            move.dx = x->move;
            move.dy = -y->move;
            if (x->flaggedAsJump || y->flaggedAsJump)
                move.state = MoveState::Jump;
            return ReadResult::Move;
        }
    }
    const bool whole = sourceLimit_ == in_.position() && sourceLimit_ < in_.size();
    return whole ? ReadResult::End : ReadResult::EndOfFile;
}

std::vector<Rgb> PesDecoder::colours(int /*count*/) const {
    const std::uint64_t countOffset = pecOffset_ + codecs::kPecColourCountOffset;
    return BuildPecPalette().threadsAt(
        in_.bytesAt(countOffset + 1, in_.numberAt<std::uint8_t>(countOffset) + 1), 1);
}

}  // namespace zandor::stitchdisc
