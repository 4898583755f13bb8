#pragma once

#include <string_view>

#include "codecs/bytes.h"
#include "stitchdisc/husqvarna/design.h"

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
};

inline constexpr Format kFormats[] = {
    {"DST", decodeDst, encodeDst},
    {"HUS", decodeHus, encodeHus},
    {"SHV", decodeShv, encodeShv},
};

/// By the last three characters, in any letter case. Throws Failure for any other name.
const Format& formatOf(std::string_view fileName);

}  // namespace zandor::stitchdisc::husqvarna
