#pragma once

#include "stitchdisc/discs/listing.h"
#include "stitchdisc/discs/machine_design.h"

// ZSK discs. Clusters of four sectors are chained by an allocation table, one of them is the directory,
// and a design is a number and its DSZ records. Every failure is a DiscError.
namespace zandor::stitchdisc {

inline constexpr SectorAddress kZskLabelSector{{0, 0}, 11};

bool isZskLabel(ByteView sector);

void writeEmptyZskDisc(Disc& disc);
void ListZskDirectory(Disc& disc, Listing& listing);
MachineDesign ReadZskDesign(Disc& disc, const Listing& listing, int position);
/// The design is known by its number, whatever name is asked for.
void WriteZskDesign(Disc& disc, const DesignSource& source, std::string_view name);
void DeleteZskDesign(Disc& disc, Listing& listing, int position);

}  // namespace zandor::stitchdisc
