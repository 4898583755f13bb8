#pragma once

#include "platform/files.h"

namespace zandor {

inline constexpr char kQuickviewTitle[] = "Tarvo Zandor Viw";

/// Makes `program` the one that opens ".pes" and ".dst" files, in the registry and on the desktop.
/// Throws at the first step that fails; the steps before it stay done.
void RegisterFileAssociation(const Path& program);

/// Points an association that has been made at `program`, which may have moved. It makes none, and
/// leaves alone which program the user has since chosen for these files.
void updateFileAssociation(const Path& program);

}  // namespace zandor
