#pragma once

#include <string_view>

#include <QStringList>

#include "platform/files.h"

namespace zandor {

/// The names in `folder` whose extension occurs anywhere in `masks`, sorted. Letter case is ignored
/// in both. Throws FileError.
QStringList ListFolderFiles(const Path& folder, std::string_view masks);

}  // namespace zandor
