#include "stitchdisc/formats/pfaff_records.h"

#include <cmath>

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kRecordSize = 9;
constexpr std::size_t kKindOffset = 8;

enum Kind : std::uint8_t { kStitch = 0, kColourChange = 3, kJump = 4, kLastJump = 5 };

// The field reaches this far to either side of the start point.
constexpr int kReachX = 600;
constexpr int kReachY = 575;

/// One of our units is three fifths of the format's. The fraction byte counts 255ths.
std::uint32_t encodeCoordinate(int fromEdge) {
    const int fifths = 3 * fromEdge;
    return (fifths / 5) << 8 | fifths % 5 * 51;
}

/// Other writers use every fraction, and now and then step just outside the field.
int decodeCoordinate(std::uint32_t code) {
    const std::int32_t signedCode = static_cast<std::int32_t>(code << 8) >> 8;
    return static_cast<int>(std::lround(((signedCode >> 8) + (signedCode & 0xFF) / 255.0) / 0.6));
}

std::uint32_t CoordEncodeX(int x) {
    return encodeCoordinate(kReachX + x);
}

std::uint32_t CoordEncodeY(int up) {
    return encodeCoordinate(kReachY + up);
}

int CoordDecodeX(std::uint32_t code) {
    return decodeCoordinate(code) - kReachX;
}

int CoordDecodeY(std::uint32_t code) {
    return decodeCoordinate(code) - kReachY;
}

std::uint32_t numberIn(ByteView bytes, ByteOrder order) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        number = number << 8 | bytes[order == ByteOrder::Big ? i : bytes.size() - 1 - i];
    return number;
}

template <std::size_t kSize>
std::array<std::uint8_t, kSize> bytesOf(std::uint32_t number, ByteOrder order) {
    std::array<std::uint8_t, kSize> bytes;
    for (std::size_t i = 0; i < kSize; ++i)
        bytes[order == ByteOrder::Big ? kSize - 1 - i : i] = static_cast<std::uint8_t>(number >> 8 * i);
    return bytes;
}

}  // namespace

PfaffDecoder::PfaffDecoder(const Source& source, ByteOrder order, std::uint64_t countOffset)
    : Decoder(source),
      order_(order),
      statedCount_(static_cast<int>(numberIn(in_.bytesAt(countOffset, 2), order))) {
    in_.seek(countOffset + 2);
    const ByteView first = in_.peek(kRecordSize);
    if (first.size() == kRecordSize && first[kKindOffset] == kColourChange) {
        blockColourNumbers_ = {static_cast<std::uint8_t>(numberIn(first.first(4), order))};
        in_.skip(kRecordSize);
    }
}

ReadResult PfaffDecoder::read(StitchMove& move) {
    const auto* record = in_.take<kRecordSize>();
    if (!record)
        return ReadResult::EndOfFile;
    const std::uint32_t first = numberIn(ByteView(*record).first(4), order_);
    const std::uint32_t second = numberIn(ByteView(*record).subspan(4, 4), order_);
    const std::uint8_t kind = (*record)[kKindOffset];
    if (kind == kColourChange) {
        blockColourNumbers_.push_back(static_cast<std::uint8_t>(first));
        move.makeColourChange();
        return ReadResult::Move;
    }
    // The end record is also a stitch in the field's corner, but that one is counted and is not the last.
    if (first == 0 && second == 0 && kind == kStitch &&
        (countReached() || in_.peek(kRecordSize).size() < kRecordSize))
        return ReadResult::End;

    moveTo({CoordDecodeX(first), -CoordDecodeY(second)}, prevAbs_, move);
    if (kind >= kJump && kind <= kLastJump)
        move.state = MoveState::Jump;
    else
        ++stitches_;
    return ReadResult::Move;
}

void PfaffEncoder::write(const StitchMove& move, const ConversionState& state) {
    if (move.state == MoveState::Jump)
        return;  // the next position covers it
    if (move.state == MoveState::ColourChange) {
        put(colourEntry(state.colourNumber), 0, kColourChange);
        return;
    }
    if (std::abs(state.plot.x) > kReachX || std::abs(state.plot.y) > kReachY)
        throw ConversionError(ConversionError::Reason::OutsideField,
                              "a stitch lies outside the sewing field");
    requireFit(++stitches_ <= kLargestWord, "the design has more stitches than the header can count");
    put(CoordEncodeX(state.plot.x), CoordEncodeY(-state.plot.y), kStitch);
}

void PfaffEncoder::beginRecords(std::uint8_t firstEntry) {
    countOffset_ = out_.position();
    out_.put(0, 0);
    put(firstEntry, 0, kColourChange);
}

void PfaffEncoder::finishRecords() {
    put(0, 0, kStitch);
    out_.patch(countOffset_, bytesOf<2>(stitches_, order_));
}

void PfaffEncoder::put(std::uint32_t first, std::uint32_t second, std::uint8_t kind) {
    out_.write(bytesOf<4>(first, order_));
    out_.write(bytesOf<4>(second, order_));
    out_.put(kind);
}

}  // namespace zandor::stitchdisc
