#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace zandor::platform {

/// The times are in seconds since 1970.
struct FileFacts {
    std::uint64_t size = 0;
    std::int64_t created = 0;  ///< the last write, where the file system does not keep it
    std::int64_t accessed = 0;
    std::int64_t written = 0;
};

struct FolderVisitor {
    std::function<void(const Path& folder)> enter;
    /// Asked for every file's name, so that the others cost no look at the disk.
    std::function<bool(std::string_view name)> wants;
    /// A wanted regular file, or link to one, in the folder that was entered last.
    std::function<void(std::string_view name, const FileFacts& facts)> found;
    /// Puts a folder's wanted files, and then its subfolders, in the order in which they are visited.
    /// Without it, they come in the order of the file system.
    std::function<void(std::vector<Path>& paths)> order;
};

/// Visits a folder's files and then, if asked to, its subfolders. It enters no hidden folder and no link
/// to a folder below `root`, and none of the kernel's own file systems. What cannot be read is passed over.
void walkFolders(const Path& root, bool recursive, const FolderVisitor& visitor, const std::stop_token& stop);

/// Lets the other threads go first.
void lowerThreadPriority();

}  // namespace zandor::platform
