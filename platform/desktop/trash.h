#pragma once

#include "platform/files.h"

namespace zandor::platform {

/// Moves a file or a folder to the desktop's trash, from where the user can restore it. It asks nothing.
/// Throws FileError, and then the file is where it was.
///
/// A file always goes to the trash in the user's home. One on the drive itself would free no space, and
/// an embroidery machine would go on offering the design.
void moveToTrash(const Path& path);

}  // namespace zandor::platform
