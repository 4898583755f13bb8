#include "platform/desktop/mount_table.h"

#include <fcntl.h>

namespace zandor::platform {

MountTable::MountTable(Path table)
    : table_(std::move(table)),
      watched_(open(table_.c_str(), O_RDONLY | O_CLOEXEC)),
      volumes_(readVolumes(table_)) {
    if (!watched_)
        return;
    // The kernel reports a change as an exceptional condition on the open table.
    watcher_.setSocket(watched_.number());
    watcher_.setEnabled(true);
    connect(&watcher_, &QSocketNotifier::activated, this, &MountTable::readAgain);
}

void MountTable::readAgain() {
    std::vector<Volume> now = readVolumes(table_);
    if (now == volumes_)
        return;
    volumes_ = std::move(now);
    emit changed();
}

}  // namespace zandor::platform
