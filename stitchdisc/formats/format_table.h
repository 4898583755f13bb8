#pragma once

#include <span>
#include <string_view>

#include "stitchdisc/formats/codec.h"

namespace zandor::stitchdisc {

struct Format {
    FormatCode code;
    std::string_view ending;     ///< the last three characters of its files' names, or the first of those
    std::string_view extension;  ///< what ConvertStitchFile gives a relative path
    const Codec* codec;          ///< null for HUS and SHV, which are converted whole, by way of DST
    std::span<const FormatCode> onlyFrom;  ///< the sources that its encoder can serve; empty for all
    std::span<const FormatCode> onlyTo;    ///< the destinations that its decoder can serve; empty for all
};

std::span<const Format> allFormats();

/// Null for a code that names no format.
const Format* findFormat(FormatCode code);

/// False for the pairs that have to go through the interchange format.
bool convertsDirectly(const Format& source, const Format& destination);

// Each is defined in the file of its format.
extern const Codec kDstCodec, kTapCodec, kT01Codec;
extern const Codec kDsbCodec, kBarudanUCodec, kT03Codec;
extern const Codec kDszCodec, kT04Codec;
extern const Codec kKsmCodec, kToyotaCodec;
extern const Codec kQepCodec, kQcdCodec, kCndCodec, kVstCodec;
extern const Codec kExpCodec, kEmdCodec, kJefCodec, kSewCodec, kXxxCodec, kEmnetCodec;
extern const Codec kPcsCodec, kPcmCodec, kPesCodec;

}  // namespace zandor::stitchdisc
