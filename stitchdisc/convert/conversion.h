#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/files.h"
#include "stitchdisc/formats/format_code.h"

// The converter's routines. None of them keeps anything between calls. Each answers every failure
// with a result code, and has then left the source and an older destination as they were; only what
// the caller's own callbacks throw passes through.
namespace zandor::stitchdisc {

struct ConversionOptions {
    int MaxStitchLen = 50;            ///< the length of the pieces of a split move, 20 to 121
    bool BarudanStartColour = false;  ///< Barudan output opens with a colour change
    std::string LastDestination;      ///< names a VST or PES design; empty: the destination does

    // Each may be empty.
    std::function<void(std::int32_t)> setProgressMax;
    std::function<void(std::int32_t)> setProgressValue;
    std::function<void()> yield;  ///< lets the host's message loop run
};

struct ConversionResult {
    enum Code : std::int16_t {
        Done = 0,
        EmptyPath = 1,
        UnknownFormat = 2,  ///< for ExportDesign also an empty source path
        FileNotFound = 53,
        IoError = 57,
        DiskFull = 61,
        NotADesign = 62,  ///< the source holds no move at all
        AccessDenied = 70,
        PathNotFound = 76,
        DoesNotFit = -100,      ///< too large, or more stitches or colours than the format can count
        OutsideField = -17005,  ///< a PCS or PCM position lies outside the sewing field
    };

    std::int16_t code = Done;  ///< one of the above, or the error code of the HUS and SHV routines
    std::string HoopSize;      ///< such as "100x100" after a conversion to PES, else empty
};

/// The result code for a failure with a file outside a conversion.
std::int16_t resultCodeOf(const FileError& error);

/// Converts between any two formats, whatever the files are called. It neither reads nor writes side
/// files. A relative path that lacks its format's extension, and does not end in ".TMP", gets it.
ConversionResult ConvertStitchFile(FormatCode sourceCode, FormatCode destCode, const Path& sourcePath,
                                   const Path& destPath, const ConversionOptions& options);

// The front ends take the formats from the names, and carry the thread colours from and to side files.

/// Between names with the same extension the file is copied.
ConversionResult ImportDesign(const Path& source, const Path& destination, const ConversionOptions& options);

ConversionResult ExportDesign(const Path& source, const Path& destination, const ConversionOptions& options);

/// Imports into an interchange file of its own and exports that. It reports no progress.
ConversionResult ConvertDesign(const Path& source, const Path& destination, const ConversionOptions& options);

}  // namespace zandor::stitchdisc
