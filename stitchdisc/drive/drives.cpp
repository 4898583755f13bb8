#include "stitchdisc/drive/drives.h"

#include <algorithm>

#include "platform/text.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::string_view kSection = "floppy";

/// Names the entry of `folder` that differs from `name` only in letter case, or else `name` itself.
Path entryInAnyCase(const Path& folder, const Path& name) {
    std::error_code error;
    if (std::filesystem::exists(folder / name, error))
        return folder / name;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        if (platform::equalIgnoringCase(entry->path().filename().native(), name.native()))
            return entry->path();
    }
    return folder / name;
}

}  // namespace

Drives::Drives(const platform::IniFile& settings) {
    char letter = 'A';
    for (DriveSetting& drive : drives_) {
        const std::string key(1, letter++);
        drive = {settings.text(kSection, key), settings.text(kSection, key + "_mount")};
    }
}

DriveSetting Drives::at(std::size_t drive) const {
    return drive < drives_.size() ? drives_[drive] : DriveSetting{};
}

std::int32_t Drives::PlatformFamily() const {
    const bool hasSectors =
        std::ranges::any_of(drives_, [](const auto& drive) { return !drive.sectors.empty(); });
    return hasSectors ? kFamilyWithSectors : kFamilyWithoutSectors;
}

std::optional<Path> Drives::root(std::size_t drive) const {
    const Path mount = at(drive).mount;
    return platform::folderExists(mount) ? std::optional(mount) : std::nullopt;
}

std::optional<Path> Drives::locate(std::string_view path) const {
    const std::string prefix = platform::upperCase(path.substr(0, 2));
    if (prefix.size() < 2 || prefix[0] < 'A' || prefix[0] > 'Z' || prefix[1] != ':')
        return path;

    std::optional<Path> place = root(static_cast<std::size_t>(prefix[0] - 'A'));
    if (!place)
        return std::nullopt;

    std::string rest(path.substr(2));
    std::ranges::replace(rest, '\\', '/');
    rest.erase(rest.find_last_not_of(". ") + 1);  // no DOS name ends in these
    // Made absolute first, because ".." stops at a root and so cannot lead out of the mount folder.
    for (const Path& name : Path("/" + rest).lexically_normal().relative_path())
        place = entryInAnyCase(*place, name);
    return place;
}

}  // namespace zandor::stitchdisc
