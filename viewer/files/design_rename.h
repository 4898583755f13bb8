#pragma once

#include <vector>

#include "platform/files.h"

// A design's colours, price and thread names lie in side files under its name, and so must follow it
// to a new one. Designs that differ only in their type, "rosa.dst" and "rosa.pes", share those files.
namespace zandor {

/// The side files that lie under the name `target` and do not say what the design's own say.
std::vector<Path> foreignSideFiles(const Path& design, const Path& target);

/// Renames the design with its side files, and replaces nothing. Throws FileError, and then all is as it was.
void renameDesign(const Path& design, const Path& target);

}  // namespace zandor
