#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Designs come from file systems that ignore letter case, so "ROSA.DST" may have "ROSA.RGB" or
// "rosa.rgb" beside it.
namespace zandor::platform {

/// The existing file beside `design` that has its name and `extension` (such as ".rgb").
std::optional<Path> findSideFile(const Path& design, std::string_view extension);

/// Where to write that side file: over the existing one, or else under `extension` as given.
Path sideFilePath(const Path& design, std::string_view extension);

/// The designs beside `sideFile`, of the types `designTypes` (such as ".DST"), for which findSideFile
/// finds it, as the folder would stand with `sideFile` and `arriving` in it. This is that lookup turned
/// round, so that a design about to take a name learns whose data it would meet there. Reads the
/// folder; throws FileError.
std::vector<Path> designsReading(const Path& sideFile, std::span<const std::string_view> designTypes,
                                 const Path& arriving = {});

}  // namespace zandor::platform
