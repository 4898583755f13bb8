#pragma once

#include "platform/files.h"

namespace zandor::test {

/// A file of the source tree, such as "install/examples".
Path sourceFile(const Path& name);

/// A built program or library, such as "quickview".
Path builtFile(const Path& name);

}  // namespace zandor::test
