#pragma once

#include <string_view>

#include <QStringList>

#include "platform/files.h"

namespace zandor {

/// The names in `folder` whose extension occurs anywhere in `masks`, letter case ignored in both, in the
/// order of platform::sortByName. Each keeps its bytes (toPath). Throws FileError.
QStringList ListFolderFiles(const Path& folder, std::string_view masks);

}  // namespace zandor
