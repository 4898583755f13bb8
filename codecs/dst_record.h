#pragma once

#include <array>
#include <cstdint>

// The three-byte Tajima record. Each axis is a balanced-ternary number: one bit adds and one bit
// subtracts each of 1, 3, 9, 27 and 81 tenths of a millimetre. y points up.
namespace zandor::codecs {

using DstRecord = std::array<std::uint8_t, 3>;

inline constexpr std::size_t kDstHeaderSize = 512;
inline constexpr int kDstLongestMove = 121;
inline constexpr DstRecord kDstEndRecord = {0x00, 0x00, 0xF3};

/// The bits of the third byte that carry no move. The end record reads as a colour change.
enum class DstKind : std::uint8_t { Stitch = 0x03, Special = 0x43, Jump = 0x83, ColourChange = 0xC3 };

/// May be none of the named kinds when the record is damaged.
constexpr DstKind dstKind(std::uint8_t third) {
    return static_cast<DstKind>(third & 0xC3);
}

struct DstMove {
    std::int16_t dx = 0;
    std::int16_t dy = 0;

    friend constexpr bool operator==(const DstMove&, const DstMove&) = default;
};

/// What each value of a record's first, second and third byte adds to the move.
extern const std::array<std::array<DstMove, 256>, 3> kDstByteMoves;

inline DstMove DecodeDstRecord(std::uint8_t first, std::uint8_t second, std::uint8_t third) {
    const DstMove a = kDstByteMoves[0][first];
    const DstMove b = kDstByteMoves[1][second];
    const DstMove c = kDstByteMoves[2][third];
    return {static_cast<std::int16_t>(a.dx + b.dx + c.dx), static_cast<std::int16_t>(a.dy + b.dy + c.dy)};
}

/// An axis that moves further than kDstLongestMove sets no bits, and a special record never moves.
DstRecord EncodeDstRecord(DstKind kind, int dx, int dy);

}  // namespace zandor::codecs
