#pragma once

#include <optional>
#include <string_view>

#include "platform/files.h"

// Designs come from file systems that ignore letter case, so "ROSA.DST" may have "ROSA.RGB" or
// "rosa.rgb" beside it.
namespace zandor::platform {

/// The existing file beside `design` that has its name and `extension` (such as ".rgb").
std::optional<Path> findSideFile(const Path& design, std::string_view extension);

/// Where to write that side file: over the existing one, or else under `extension` as given.
Path sideFilePath(const Path& design, std::string_view extension);

}  // namespace zandor::platform
