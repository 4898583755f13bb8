#include "platform/volumes.h"

#include <mntent.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

namespace zandor::platform {
namespace {

namespace fs = std::filesystem;

struct Mount {
    std::string_view source;
    std::string_view root;
    std::string_view type;

    bool isOfType(std::initializer_list<std::string_view> types) const {
        return std::ranges::find(types, type) != types.end();
    }

    /// Where the desktop mounts what the user plugs in.
    bool isMedia() const { return root.starts_with("/media/") || root.starts_with("/run/media/"); }
};

/// Nothing for a device that is no hardware, such as an encrypted volume or an image file.
std::optional<bool> isRemovableHardware(const Path& device, const Path& blockDevices) {
    std::error_code error;
    const Path entry = fs::canonical(blockDevices / fs::weakly_canonical(device, error).filename(), error);
    if (error || entry.native().find("/virtual/") != std::string::npos)
        return std::nullopt;
    // Many sticks and memory cards do not set the flag; their bus gives them away.
    if (entry.native().find("/usb") != std::string::npos || entry.filename().native().starts_with("mmcblk"))
        return true;
    const Path disk = fileExists(entry / "partition") ? entry.parent_path() : entry;
    return std::ifstream(disk / "removable").get() == '1';
}

std::optional<DriveKind> kindOf(const Mount& mount, const Path& blockDevices) {
    if (mount.root == "/" || mount.root == "/home")
        return DriveKind::Fixed;
    if (mount.isOfType({"cifs", "smb3", "nfs", "nfs4", "9p", "virtiofs", "vboxsf", "davfs", "fuse.sshfs"}))
        return DriveKind::Network;
    if (mount.isOfType({"iso9660", "squashfs", "autofs"}) || mount.root == "/boot" ||
        mount.root.starts_with("/boot/"))
        return std::nullopt;
    if (!mount.source.starts_with("/dev/"))
        return mount.isMedia() ? std::optional(DriveKind::Removable) : std::nullopt;

    const bool looksRemovable = mount.isMedia() || mount.isOfType({"vfat", "msdos", "exfat"});
    if (isRemovableHardware(mount.source, blockDevices).value_or(looksRemovable))
        return DriveKind::Removable;
    // Single files can be mounted too.
    return folderExists(mount.root) ? std::optional(DriveKind::Fixed) : std::nullopt;
}

}  // namespace

std::vector<Volume> readVolumes(const Path& mountTable, const Path& blockDevices) {
    std::vector<Volume> volumes;
    const std::unique_ptr<FILE, int (*)(FILE*)> table(setmntent(mountTable.c_str(), "re"), endmntent);
    mntent entry{};
    std::array<char, 8192> texts{};
    while (table && getmntent_r(table.get(), &entry, texts.data(), texts.size()) != nullptr) {
        const Mount mount{entry.mnt_fsname, entry.mnt_dir, entry.mnt_type};
        // A later mount on the same folder hides the earlier one.
        std::erase_if(volumes, [&](const Volume& hidden) { return hidden.root == mount.root; });
        if (const auto kind = kindOf(mount, blockDevices))
            volumes.push_back({mount.root, *kind});
    }
    return volumes;
}

}  // namespace zandor::platform
