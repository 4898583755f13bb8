#pragma once

#include <string_view>

#include "codecs/bytes.h"
#include "stitchdisc/husqvarna/design.h"
#include "stitchdisc/husqvarna/threads.h"

// Decoders and encoders throw Failure. `name` is what the design is to be called inside its file.
namespace zandor::stitchdisc::husqvarna {

/// A file that is cut off after its header gives the design as far as it goes.
Design decodeDst(ByteView file);
Bytes encodeDst(const Design& design, std::string_view name);

Design decodeHus(ByteView file);
Bytes encodeHus(const Design& design, std::string_view name);

Design decodeShv(ByteView file);
Bytes encodeShv(const Design& design, std::string_view name);

struct Format {
    std::string_view extension;
    Design (*decode)(ByteView file);
    Bytes (*encode)(const Design& design, std::string_view name);
    /// How the format's designs show a HUS colour index, and the index that it can name nearest to
    /// a colour. Neither for a format without colours.
    Rgb (*threadOf)(std::uint8_t index);
    std::uint8_t (*nearestThread)(Rgb colour);
};

inline constexpr Format kFormats[] = {
    {"DST", decodeDst, encodeDst, nullptr, nullptr},
    {"HUS", decodeHus, encodeHus, husThread, nearestHusThread},
    {"SHV", decodeShv, encodeShv, shvThread, nearestShvThread},
};

/// By the last three characters, in any letter case. Throws Failure for any other name.
const Format& formatOf(std::string_view fileName);

}  // namespace zandor::stitchdisc::husqvarna
