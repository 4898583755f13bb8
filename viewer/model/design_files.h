#pragma once

#include <vector>

#include <QString>

#include "platform/files.h"

namespace zandor {

/// The entries of `folder` that pass `filter` (ViewerConfig::FileFilter()) in any letter case, sorted by
/// name. A folder that cannot be listed has none. Any thread may call it.
std::vector<Path> listDesigns(const Path& folder, const QString& filter);

}  // namespace zandor
