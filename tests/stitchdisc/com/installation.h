#pragma once

#include "platform/ini_file.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"

namespace zandor::test {

/// Objects that are made from now on see it.
inline void setFloppy(std::string_view key, const Path& value) {
    platform::installationSettings().writeText("floppy", key, value.native());
}

/// A DST file in the home folder.
inline std::string designFile(const Path& name, const DesignShape& shape = {}) {
    return writeFile(name, designOf(shape).dst());
}

}  // namespace zandor::test
