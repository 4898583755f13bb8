#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zandor::stitchdisc {

enum class FormatCode : std::int16_t {
    Unknown = -2,
    Dst = 0,
    Dsb = 1,
    Dsz = 2,
    Ksm = 3,
    Qep = 4,
    T01 = 5,
    Cnd = 6,
    Exp = 7,
    Qcd = 8,
    T03 = 9,
    Toyota = 10,  ///< ".10O"
    Emnet = 11,   ///< a name that ends in three spaces
    Vst = 12,
    Xxx = 13,
    Emd = 14,
    Jef = 15,
    Sew = 16,
    BarudanU = 17,  ///< ".U01" and the like
    Pes = 18,
    Pcm = 19,
    Pcs = 20,
    Hus = 21,
    Shv = 23,
    Tap = 24,
    T04 = 25,
    T05 = 26,
};

/// The last three characters of a name, in capitals.
std::string nameEnding(std::string_view name);

/// Judges by the name's ending, whether or not a dot comes before it.
FormatCode DesignFormatCode(std::string_view name);

}  // namespace zandor::stitchdisc
