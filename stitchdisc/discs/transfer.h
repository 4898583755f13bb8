#pragma once

#include "stitchdisc/convert/conversion.h"
#include "stitchdisc/discs/machine_design.h"

// Designs pass between files and discs through the converter and a private working file. Both routines
// throw DiscError with the converter's result, and FileError.
namespace zandor::stitchdisc {

MachineDesign loadForDisc(const Path& source, FormatCode format, const ConversionOptions& options);

void saveAsInterchangeFile(const MachineDesign& design, const Path& destination,
                           const ConversionOptions& options);

}  // namespace zandor::stitchdisc
