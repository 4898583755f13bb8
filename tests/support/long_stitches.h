#pragma once

#include <algorithm>
#include <string_view>

#include "codecs/pec_record.h"

namespace zandor::test {

/// A Brother stitch stream in which every move has the long form on both axes, as some programs
/// write designs of few, long stitches. Only the jump and the trim bit make a move sew nothing.
/// The needle goes down at (200, 100) and (500, -100), then in the next colour at (600, 0), and in
/// the third at (550, -350) only.
inline const Bytes kLongStitches = {
    0x80, 0xC8, 0x80, 0x64,  // (200, 100), the first
    0x81, 0x2C, 0x8F, 0x38,  // (300, -200)
    0xFE, 0xB0, 0x02,        // a colour change, and (100, 100) right after it
    0x80, 0x64, 0x80, 0x64,  //
    0xFE, 0xB0, 0x01,        // a colour change, and a jump of (-200, -100) right after it
    0x9F, 0x38, 0x9F, 0x9C,  //
    0x80, 0x96, 0x8F, 0x06,  // (150, -250)
    0xA0, 0x00, 0xA0, 0x00,  // a trim
    0xFF, 0x00,
};

/// A ".pes" file around a PEC stitch stream, its blocks in palette positions 1, 2, 3 and so on.
inline Bytes pesAround(const Bytes& stitches, int blocks) {
    constexpr std::size_t kSection = 12;
    Bytes file(kSection + codecs::kPecStitchesOffset);
    std::ranges::copy(std::string_view("#PES0001"), file.begin());
    writeLittleEndian<std::uint32_t>(file, codecs::kPesPecOffsetField, kSection);
    file[kSection + codecs::kPecColourCountOffset] = blocks - 1;
    for (int block = 0; block < blocks; ++block)
        file[kSection + codecs::kPecColourCountOffset + 1 + block] = block + 1;
    append(file, stitches);
    return file;
}

}  // namespace zandor::test
