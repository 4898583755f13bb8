#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace zandor::platform {

/// The ELF note in which every program of the suite carries its version.
struct VersionNote {
    std::uint32_t nameSize = 7;
    std::uint32_t contentSize = 8;
    std::uint32_t type = 1;
    std::array<char, 8> name{"Zandor"};
    std::array<std::uint16_t, 4> numbers{};  ///< major, minor, release, build
};

/// The version of a program file, such as "1.9.2.0", read without running it. Empty for a file that
/// is missing, damaged or has no version.
std::string GetFileVersionText(const Path& file);

}  // namespace zandor::platform
