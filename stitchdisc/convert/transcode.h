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
    /// Fills Transcoded::sourceThreads for a source without a table of red, green and blue.
    bool wantsSourceThreads = false;
};

struct Transcoded {
    std::optional<SideFile> sideFile;
    std::string hoopSize;
    /// The threads that the source names for its colours, as an interchange file would take them: the
    /// table of a QEP or VST source, or when asked for those of any other. Empty where it names none,
    /// as a design without colours and without a side file that has them.
    std::vector<Rgb> sourceThreads;
};

/// Throws ConversionError, and whatever the streams throw.
Transcoded transcode(const Transcoding& job, const ConversionOptions& options);

}  // namespace zandor::stitchdisc
