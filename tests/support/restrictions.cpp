#include "tests/support/restrictions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace zandor::test {
namespace {

/// Switches root's power to ignore permissions. An ordinary user has none, and nothing changes.
void allowOverride(bool allowed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, sets);
    constexpr unsigned kOverride = 1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH;
    sets[0].effective = allowed ? sets[0].permitted : sets[0].permitted & ~kOverride;
    syscall(SYS_capset, &header, sets);
}

}  // namespace

ReadOnly::ReadOnly(Path path, std::filesystem::perms withheld)
    : path_(std::move(path)), before_(std::filesystem::status(path_).permissions()) {
    std::filesystem::permissions(path_, before_ & ~withheld);
    allowOverride(false);
}

ReadOnly::~ReadOnly() {
    allowOverride(true);
    std::error_code gone;
    std::filesystem::permissions(path_, before_, gone);
}

FullDisk::FullDisk(std::uint64_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

}  // namespace zandor::test
