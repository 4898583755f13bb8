#pragma once

#include "stitchdisc/formats/codec.h"

namespace zandor::stitchdisc {

/// The 512-byte header that DST, DSB, DSZ, KSM, QEP and QCD files share. Refuses a design whose numbers
/// are wider than their fields.
Bytes textHeader(const DesignNames& names, const ConversionState& state);

/// The extents that such a header states.
Extents readTextHeaderExtents(const ByteReader& in);

}  // namespace zandor::stitchdisc
