#pragma once

#include "stitchdisc/convert/conversion.h"
#include "stitchdisc/formats/format_table.h"

namespace zandor::stitchdisc {

/// One conversion from stream to stream, between formats that have a codec and convert directly.
struct Transcoding {
    const Format& from;
    const Format& to;
    ByteReader& in;
    ByteWriter& out;
    DesignNames names;
    std::function<std::optional<Bytes>(std::string_view extension)> readSideFile;
    /// The design's threads, where the source stands in for a file that had them.
    std::optional<std::vector<Rgb>> colours;
};

struct Transcoded {
    std::optional<SideFile> sideFile;
    std::string hoopSize;
    std::vector<Rgb> sourceColourTable;  ///< empty unless the source is QEP or VST
};

/// Throws ConversionError, and whatever the streams throw.
Transcoded transcode(const Transcoding& job, const ConversionOptions& options);

}  // namespace zandor::stitchdisc
