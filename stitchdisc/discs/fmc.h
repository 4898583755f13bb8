#pragma once

#include "stitchdisc/discs/listing.h"
#include "stitchdisc/discs/machine_design.h"

// Barudan FMC discs. A cluster is a whole track, from cylinder 2 on: the directory, an index of the
// design numbers, and then the designs as DSB records. Every failure is a DiscError.
namespace zandor::stitchdisc {

inline constexpr SectorAddress kFmcLabelSector{{2, 0}, 1};

bool isFmcLabel(ByteView sector);

void writeEmptyFmcDisc(Disc& disc);
void ListFmcDirectory(Disc& disc, Listing& listing);
MachineDesign ReadFmcDesign(Disc& disc, const Listing& listing, int position);
/// The design is named after its number, whatever name is asked for.
void WriteFmcDesign(Disc& disc, const DesignSource& source, std::string_view name);
void DeleteFmcDesign(Disc& disc, Listing& listing, int position);

}  // namespace zandor::stitchdisc
