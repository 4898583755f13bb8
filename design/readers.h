#pragma once

#include <span>

#include "codecs/colour.h"
#include "design/records.h"
#include "platform/files.h"

// Each reader replaces all of `records` and answers whether it read the design. A file that is not
// of its format leaves them empty, with the kind eNone; a cut-off one gives the part that is there.
namespace zandor {

/// Block i is sewn in the palette's nearest to `RgbColours[i]`, or in position i + 1 past their end.
bool readDst(DesignRecords& records, ByteView file, std::span<const Rgb> RgbColours);
bool readPes(DesignRecords& records, ByteView file);

/// These throw FileError, and then leave `records` empty too.
bool ReadDstFile(DesignRecords& records, const Path& file);
bool ReadPesFile(DesignRecords& records, const Path& file);

/// The colours in the design's ".rgb" side file; none when it has no such file. Throws FileError.
std::vector<Rgb> LoadRgbColourFile(const Path& design);

/// The format that the file's extension names, in any letter case.
TEmbType typeByExtension(const Path& file);

/// Runs the reader of that format. For eNone it answers false and touches nothing.
bool readDesignFile(DesignRecords& records, const Path& file);

}  // namespace zandor
