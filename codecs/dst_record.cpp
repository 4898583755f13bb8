#include "codecs/dst_record.h"

namespace zandor::codecs {
namespace {

/// Where one ternary digit of an axis lies in the record.
struct Digit {
    int weight;
    std::size_t byte;
    std::uint8_t plus;
    std::uint8_t minus;
};

using Axis = std::array<Digit, 5>;

constexpr Axis kX = {
    {{1, 0, 0x01, 0x02}, {3, 1, 0x01, 0x02}, {9, 0, 0x04, 0x08}, {27, 1, 0x04, 0x08}, {81, 2, 0x04, 0x08}}};
constexpr Axis kY = {
    {{1, 0, 0x80, 0x40}, {3, 1, 0x80, 0x40}, {9, 0, 0x20, 0x10}, {27, 1, 0x20, 0x10}, {81, 2, 0x20, 0x10}}};

constexpr std::int16_t moveOfByte(const Axis& axis, std::size_t byte, unsigned bits) {
    int move = 0;
    for (const Digit& digit : axis) {
        if (digit.byte == byte)
            move += digit.weight * (((bits & digit.plus) != 0) - ((bits & digit.minus) != 0));
    }
    return static_cast<std::int16_t>(move);
}

/// The bits of every move of one axis, from the longest backward to the longest forward.
constexpr auto bitsOfMoves(const Axis& axis) {
    std::array<DstRecord, 2 * kDstLongestMove + 1> table{};
    for (std::size_t index = 0; index < table.size(); ++index) {
        // Adding 121 (11111 in base three) turns the digits -1, 0 and 1 into 0, 1 and 2.
        std::size_t rest = index;
        for (const Digit& digit : axis) {
            if (rest % 3 != 1)
                table[index][digit.byte] |= rest % 3 == 2 ? digit.plus : digit.minus;
            rest /= 3;
        }
    }
    return table;
}

constexpr auto kBitsOfX = bitsOfMoves(kX);
constexpr auto kBitsOfY = bitsOfMoves(kY);

constexpr std::size_t indexOf(int move) {
    return kDstLongestMove + (move < -kDstLongestMove || move > kDstLongestMove ? 0 : move);
}

}  // namespace

constinit const std::array<std::array<DstMove, 256>, 3> kDstByteMoves = [] {
    std::array<std::array<DstMove, 256>, 3> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        for (unsigned bits = 0; bits < 256; ++bits)
            table[byte][bits] = {moveOfByte(kX, byte, bits), moveOfByte(kY, byte, bits)};
    }
    return table;
}();

DstRecord EncodeDstRecord(DstKind kind, int dx, int dy) {
    DstRecord record = {0, 0, static_cast<std::uint8_t>(kind)};
    if (kind == DstKind::Special)
        return record;
    for (std::size_t byte = 0; byte < record.size(); ++byte)
        record[byte] |= kBitsOfX[indexOf(dx)][byte] | kBitsOfY[indexOf(dy)][byte];
    return record;
}

}  // namespace zandor::codecs
