#pragma once

#include "stitchdisc/discs/listing.h"
#include "stitchdisc/discs/machine_design.h"

// Barudan FDR3 discs. A block is half a track, the directory lies mid-disc, and a design is a "U" file:
// a header sector and DSB records. Every failure is a DiscError.
namespace zandor::stitchdisc {

void writeEmptyFdr3Disc(Disc& disc);
void ListFdr3Directory(Disc& disc, Listing& listing);
MachineDesign ReadFdr3Design(Disc& disc, const Listing& listing, int position);
/// The first eight characters of `name`, a UTF-8 text, name the design.
void WriteFdr3Design(Disc& disc, const DesignSource& source, std::string_view name);
void DeleteFdr3Design(Disc& disc, Listing& listing, int position);

}  // namespace zandor::stitchdisc
