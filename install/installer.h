#pragma once

#include "common/folders.h"

namespace zandor {

/// Sets the suite up for this user, to run from the folder `programs`. The shop's database, settings,
/// palette and examples are made only where they are missing; what names `programs`, such as the
/// disc library's registration, is written anew. Throws FileError.
Common installSuite(const Path& programs);

/// Puts the programs into this user's desktop menu. Which one opens a design is left to quickview's own
/// button.
void installMenuEntries(const Common& folders);

}  // namespace zandor
