#include "platform/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zandor::platform {
namespace {

/// Empty unless the variable holds an absolute path.
Path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

Path desktopFolder(const char* variable, const char* belowHome) {
    if (Path folder = folderIn(variable); !folder.empty())
        return folder;
    const Path home = folderIn("HOME");
    return home.empty() ? home : home / belowHome;
}

}  // namespace

Path GetAppDataFolder() {
    return desktopFolder("XDG_CONFIG_HOME", ".config");
}

Path GetCommonAppDataFolder() {
    return desktopFolder("XDG_DATA_HOME", ".local/share");
}

Path sharedDataFolder() {
    return GetCommonAppDataFolder() / "Tarvo Sistem";
}

Path GetTempFolder() {
    const Path chosen = folderIn("TMPDIR");
    Path folder = (chosen.empty() ? "/tmp" : chosen) / ("zandor-" + std::to_string(geteuid()));
    struct stat status {};
    if ((mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) || lstat(folder.c_str(), &status) != 0)
        throw FileError::last(folder);
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & 0077) != 0)
        throw FileError(folder, std::errc::permission_denied);
    return folder;
}

Path programFile() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

TemporaryFolder::TemporaryFolder(const Path& parent) {
    std::string name = parent / "z-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw FileError::last(parent);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zandor::platform
