#pragma once

#include "stitchdisc/discs/listing.h"

namespace zandor::stitchdisc {

/// Tells the kind of disc from its sectors, starting with the controller set to 512 bytes and leaving it
/// set for what it found. Throws DiscError for an empty drive and for a disc that does not read.
DiscKind probeDisc(Disc& disc);

}  // namespace zandor::stitchdisc
