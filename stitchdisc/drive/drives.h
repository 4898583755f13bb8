#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/ini_file.h"

namespace zandor::stitchdisc {

/// Either may be empty: a USB floppy drive has no raw sectors, and an image need not be mounted.
struct DriveSetting {
    Path sectors;  ///< a floppy device or an image file
    Path mount;    ///< the folder in which the files of a DOS disc appear
};

/// The floppy drives A and B, as the "floppy" section of the installation's settings names them.
class Drives {
public:
    static constexpr std::int32_t kFamilyWithSectors = 1;
    static constexpr std::int32_t kFamilyWithoutSectors = 2;

    Drives() = default;
    explicit Drives(const platform::IniFile& settings);

    /// 0 is A. A drive that does not exist has an empty setting.
    DriveSetting at(std::size_t drive) const;

    /// Whether this machine reaches raw sectors at all.
    std::int32_t PlatformFamily() const;

    /// The folder that is the drive's root; nothing while the drive is not ready.
    std::optional<Path> root(std::size_t drive) const;

    /// The file that a client means. "A:\ROSA.DST" is looked for in A's mount folder, in any letter case,
    /// and is nothing while that drive is not ready. A path without a drive letter stands as it is.
    std::optional<Path> locate(std::string_view path) const;

private:
    std::array<DriveSetting, 2> drives_;
};

}  // namespace zandor::stitchdisc
