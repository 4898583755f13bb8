#pragma once

#include "stitchdisc/formats/codec.h"

namespace zandor::stitchdisc {

enum class TextHeaderUse {
    Interchange,  ///< QEP and QCD, labelled after the source and with binary fields after the text
    Machine,      ///< DST, DSB, DSZ and KSM, labelled with the design's name
};

/// The 512-byte header that DST, DSB, DSZ, KSM, QEP and QCD files share. Refuses a design whose numbers
/// are wider than their fields.
Bytes textHeader(const DesignNames& names, const ConversionState& state, TextHeaderUse use);

/// The extents that such a header states.
Extents readTextHeaderExtents(const ByteReader& in);

}  // namespace zandor::stitchdisc
