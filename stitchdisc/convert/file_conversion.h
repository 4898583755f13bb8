#pragma once

#include <stdexcept>

#include "stitchdisc/convert/conversion.h"
#include "stitchdisc/formats/format_table.h"

namespace zandor::stitchdisc {

struct DesignFile {
    Path path;
    const Format* format = nullptr;
    Path sideFilesBeside;  ///< the design whose side files are read or written; empty for none
};

struct FileConversion {
    DesignFile source;
    DesignFile destination;
    DesignNames names;
    bool alwaysThroughInterchange = false;
};

/// The HUS and SHV routines have refused.
class HusqvarnaError : public std::runtime_error {
public:
    explicit HusqvarnaError(std::int16_t code)
        : std::runtime_error("the HUS or SHV file could not be converted"), code_(code) {}

    std::int16_t code() const { return code_; }

private:
    std::int16_t code_;
};

/// Takes the design by the shortest road between the two formats, and answers the hoop's size if one was
/// chosen. The files in between live in a private folder; the destination and its side file are
/// replaced last. Throws ConversionError, HusqvarnaError and FileError.
std::string convertFile(const FileConversion& job, const ConversionOptions& options);

}  // namespace zandor::stitchdisc
