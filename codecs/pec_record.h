#pragma once

#include <cstdint>
#include <optional>

#include "codecs/bytes.h"

// The PEC section of a Brother file, which is the part that the machine sews. y points down.
namespace zandor::codecs {

/// Where a ".pes" file keeps the 32-bit offset of its PEC section.
inline constexpr std::size_t kPesPecOffsetField = 8;
/// From the start of the section: the number of colour blocks less one, then their palette positions.
inline constexpr std::size_t kPecColourCountOffset = 48;
inline constexpr std::size_t kPecStitchesOffset = 532;

/// One coordinate of a move: seven bits in one byte, or twelve bits and flags in two.
struct PecAxis {
    int move = 0;
    bool isLong = false;
    bool flaggedAsJump = false;  ///< the jump or the trim bit of the long form
};

struct PecRecord {
    enum class Kind { Move, ColourChange, End };

    Kind kind = Kind::Move;
    PecAxis x;
    PecAxis y;
};

/// Takes one coordinate off the front of `stream`; nothing when the stream ends inside it.
inline std::optional<PecAxis> takePecAxis(ByteView& stream) {
    if (stream.empty())
        return std::nullopt;
    const int first = stream[0];
    if (first < 0x80) {
        stream = stream.subspan(1);
        return PecAxis{first > 63 ? first - 128 : first};
    }
    if (stream.size() < 2)
        return std::nullopt;
    const int bits = (first & 0x0F) << 8 | stream[1];
    stream = stream.subspan(2);
    return PecAxis{bits > 2047 ? bits - 4096 : bits, true, (first & 0x30) != 0};
}

/// Takes one record off the front of `stream`; nothing when the stream ends inside it.
inline std::optional<PecRecord> takePecRecord(ByteView& stream) {
    if (stream.size() < 2)
        return std::nullopt;
    if (stream[0] == 0xFF && stream[1] == 0x00) {
        stream = stream.subspan(2);
        return PecRecord{PecRecord::Kind::End};
    }
    if (stream[0] == 0xFE && stream[1] == 0xB0) {
        stream = stream.subspan(stream.size() > 2 ? 3 : 2);
        return PecRecord{PecRecord::Kind::ColourChange};
    }
    const auto x = takePecAxis(stream);
    const auto y = takePecAxis(stream);
    if (!x || !y)
        return std::nullopt;
    return PecRecord{PecRecord::Kind::Move, *x, *y};
}

}  // namespace zandor::codecs
