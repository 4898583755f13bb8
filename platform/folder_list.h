#pragma once

#include <string_view>
#include <vector>

#include "platform/files.h"

namespace zandor::platform {

/// The entries of `folder` whose extension occurs anywhere in `masks`, such as "*.dst;*.pes", in no
/// particular order. Letter case is ignored in both. Throws FileError.
std::vector<Path> entriesMatching(const Path& folder, std::string_view masks);

/// The folders in `folder`, links to folders among them, in no particular order. Hidden ones are left
/// out, and a folder that cannot be read has none.
std::vector<Path> subfoldersOf(const Path& folder);

/// A guess that reads no entries: false only when the file system counts no folder in it.
bool mayHaveSubfolders(const Path& folder);

}  // namespace zandor::platform
