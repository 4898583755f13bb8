#pragma once

#include <functional>

#include "codecs/dst_header.h"
#include "codecs/dst_record.h"
#include "stitchdisc/formats/format_code.h"

namespace zandor::stitchdisc {

/// A design on its way to or from a disc: three-byte records in the machine's own coding.
struct MachineDesign {
    FormatCode format = FormatCode::Unknown;
    codecs::DstExtents extents;
    Bytes records;

    /// Its length as a file, which is the room that a disc must have for it.
    std::size_t fileLength() const { return codecs::kDstHeaderSize + records.size(); }
};

/// Yields the design to write, in the coding that the disc asks for. It is called only once the disc
/// has proved usable, and throws DiscError.
using DesignSource = std::function<MachineDesign(FormatCode)>;

}  // namespace zandor::stitchdisc
