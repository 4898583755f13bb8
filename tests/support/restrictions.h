#pragma once

#include <sys/resource.h>

#include <cstdint>

#include "platform/files.h"

// Ways to make the real file system refuse, for as long as the object lives.
namespace zandor::test {

/// Takes the write permission off a folder or a file. It binds root too, on this thread and on those
/// that it starts.
class ReadOnly {
public:
    explicit ReadOnly(Path path, std::filesystem::perms withheld = kWriting);
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly();

private:
    static constexpr auto kWriting = std::filesystem::perms{0222};

    Path path_;
    std::filesystem::perms before_;
};

/// Takes every permission off.
struct Unreadable : ReadOnly {
    explicit Unreadable(const Path& path) : ReadOnly(path, std::filesystem::perms::all) {}
};

/// No file can grow past `bytes`, as on a disk that fills up.
class FullDisk {
public:
    explicit FullDisk(std::uint64_t bytes);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
};

}  // namespace zandor::test
