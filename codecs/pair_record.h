#pragma once

#include <cstdint>
#include <optional>

#include "codecs/bytes.h"

// The records of Melco ".exp" and Janome ".jef" and ".sew" files. A stitch is a pair of signed
// bytes, dx then dy, with y pointing up. Any other move has an escape pair in front.
namespace zandor::codecs {

inline constexpr std::uint8_t kPairEscape = 0x80;

// The second byte of an escape pair.
inline constexpr std::uint8_t kPairColourChange = 0x01;
inline constexpr std::uint8_t kExpJump = 0x04;
inline constexpr std::uint8_t kExpTrim = 0x80;
inline constexpr std::uint8_t kJefJump = 0x02;
inline constexpr std::uint8_t kJefEnd = 0x10;

/// A ".jef" header's 32-bit fields. The first is the offset of the records.
inline constexpr std::size_t kJefColourCountOffset = 24;
inline constexpr std::size_t kJefColoursOffset = 116;

struct PairRecord {
    /// An escape pair that the format does not know is taken as a stitch, 128 to the left.
    enum class Kind { Stitch, Jump, ColourChange, Trim, End };

    Kind kind = Kind::Stitch;
    int dx = 0;
    int dy = 0;
};

constexpr PairRecord::Kind expEscapeKind(std::uint8_t code) {
    if (code == kExpTrim)
        return PairRecord::Kind::Trim;
    if (code == kJefJump || code == kExpJump || code == 0x06)
        return PairRecord::Kind::Jump;
    return code <= 0x09 && code % 2 == 1 ? PairRecord::Kind::ColourChange : PairRecord::Kind::Stitch;
}

constexpr PairRecord::Kind jefEscapeKind(std::uint8_t code) {
    if (code == kJefEnd)
        return PairRecord::Kind::End;
    if (code == kJefJump)
        return PairRecord::Kind::Jump;
    return code == kPairColourChange ? PairRecord::Kind::ColourChange : PairRecord::Kind::Stitch;
}

/// Takes one record off the front of `stream`; nothing when the stream ends inside it.
/// `escapeKind` is expEscapeKind or jefEscapeKind. The pair after a trim is padding, not a move.
template <PairRecord::Kind escapeKind(std::uint8_t)>
std::optional<PairRecord> takePairRecord(ByteView& stream) {
    using Kind = PairRecord::Kind;
    if (stream.size() < 2)
        return std::nullopt;
    const Kind kind = stream[0] == kPairEscape ? escapeKind(stream[1]) : Kind::Stitch;
    if (kind != Kind::Stitch)
        stream = stream.subspan(2);
    if (kind == Kind::End)
        return PairRecord{kind};
    if (stream.size() < 2)
        return std::nullopt;
    const PairRecord move{kind, static_cast<std::int8_t>(stream[0]), static_cast<std::int8_t>(stream[1])};
    stream = stream.subspan(2);
    return kind == Kind::Trim ? PairRecord{kind} : move;
}

}  // namespace zandor::codecs
