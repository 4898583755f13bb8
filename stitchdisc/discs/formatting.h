#pragma once

#include "stitchdisc/discs/listing.h"

namespace zandor::stitchdisc {

/// Formats every track and writes the empty structures of that kind of disc. Throws DiscError.
void FormatDiscKind(Disc& disc, DiscKind kind);

}  // namespace zandor::stitchdisc
