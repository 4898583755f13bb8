#pragma once

#include <QSocketNotifier>

#include "platform/volumes.h"

namespace zandor::platform {

/// The drives as they are now.
class MountTable : public QObject {
    Q_OBJECT

public:
    explicit MountTable(Path table = kSystemMountTable);

    const std::vector<Volume>& volumes() const { return volumes_; }

    /// The system's table has this called whenever anything is mounted or unmounted.
    void readAgain();

signals:
    /// A drive has come or gone.
    void changed();

private:
    Path table_;
    Descriptor watched_;
    QSocketNotifier watcher_{QSocketNotifier::Exception};
    std::vector<Volume> volumes_;
};

}  // namespace zandor::platform
