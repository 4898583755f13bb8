#pragma once

#include <vector>

#include "platform/files.h"

namespace zandor::platform {

enum class DriveKind { Removable, Fixed, Network };

/// A mounted volume that a user would call a drive.
struct Volume {
    Path root;
    DriveKind kind;

    friend bool operator==(const Volume&, const Volume&) = default;
};

inline constexpr char kSystemMountTable[] = "/proc/self/mounts";

/// The drives of a mount table, in its order. The system's own mounts and optical discs are left out.
/// `blockDevices` is where the kernel describes the hardware. No network drive is touched, since one
/// whose server is gone would block.
std::vector<Volume> readVolumes(const Path& mountTable, const Path& blockDevices = "/sys/class/block");

}  // namespace zandor::platform
