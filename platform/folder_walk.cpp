#include "platform/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace zandor::platform {
namespace {

bool isKernelFileSystem(int folder) {
    constexpr std::uint32_t kMagics[] = {PROC_SUPER_MAGIC,    SYSFS_MAGIC,        DEBUGFS_MAGIC,
                                         TRACEFS_MAGIC,       CGROUP_SUPER_MAGIC, SECURITYFS_MAGIC,
                                         CGROUP2_SUPER_MAGIC, BPF_FS_MAGIC,       DEVPTS_SUPER_MAGIC,
                                         PSTOREFS_MAGIC,      EFIVARFS_MAGIC};
    struct statfs status {};
    return fstatfs(folder, &status) == 0 &&
           std::ranges::count(kMagics, static_cast<std::uint32_t>(status.f_type)) > 0;
}

bool isFolder(int folder, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat status {};
    return fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

void reportFile(int folder, const char* name, const FolderVisitor& visitor) {
    struct statx status {};
    if (statx(folder, name, AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &status) != 0 ||
        !S_ISREG(status.stx_mode))
        return;
    const statx_timestamp created =
        (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_mtime;
    visitor.found(name, {status.stx_size, created.tv_sec, status.stx_atime.tv_sec, status.stx_mtime.tv_sec});
}

/// Answers the folder's subfolders. It is closed before they are read, so no depth runs out of descriptors.
std::vector<Path> visitFiles(const Path& folder, const FolderVisitor& visitor, const std::stop_token& stop) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing)
        return {};
    const int descriptor = dirfd(listing.get());
    if (isKernelFileSystem(descriptor))
        return {};

    visitor.enter(folder);
    std::vector<Path> subfolders;
    std::vector<Path> wanted;
    while (const dirent* entry = stop.stop_requested() ? nullptr : readdir(listing.get())) {
        if (isFolder(descriptor, *entry)) {
            if (entry->d_name[0] != '.')
                subfolders.push_back(folder / entry->d_name);
        } else if (visitor.wants(entry->d_name)) {
            if (visitor.order)
                wanted.emplace_back(entry->d_name);
            else
                reportFile(descriptor, entry->d_name, visitor);
        }
    }
    if (visitor.order) {
        visitor.order(wanted);
        for (auto file = wanted.begin(); file != wanted.end() && !stop.stop_requested(); ++file)
            reportFile(descriptor, file->c_str(), visitor);
        visitor.order(subfolders);
    }
    return subfolders;
}

}  // namespace

void walkFolders(const Path& root, bool recursive, const FolderVisitor& visitor,
                 const std::stop_token& stop) {
    std::vector<Path> waiting{root};
    while (!waiting.empty() && !stop.stop_requested()) {
        const Path folder = std::move(waiting.back());
        waiting.pop_back();
        std::vector<Path> subfolders = visitFiles(folder, visitor, stop);
        if (recursive)
            std::move(subfolders.rbegin(), subfolders.rend(), std::back_inserter(waiting));
    }
}

void lowerThreadPriority() {
    // Linux keeps a priority for each thread, and 0 names the calling one.
    setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + 1);
}

}  // namespace zandor::platform
