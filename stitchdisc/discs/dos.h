#pragma once

#include "stitchdisc/discs/listing.h"

// DOS discs. The library formats them itself, and reaches their files through the folder in which the
// system has mounted them. A failure is a DiscError.
namespace zandor::stitchdisc {

/// For a disc whose tracks have just been formatted with 512-byte sectors.
void writeEmptyDosDisc(Disc& disc);

/// Formats the disc in drive A by the controller's own 720 KB routines.
void FormatDos720(FloppyController& controller);

/// Lists every file in `root`, and names the disc after the machine whose designs it holds.
void ListDosDisc(const Path& root, Listing& listing);

/// Does nothing when there is no such file. Throws FileError.
void DeleteDosFile(const Path& file);

}  // namespace zandor::stitchdisc
