#pragma once

#include <QComboBox>

#include "platform/volumes.h"

namespace zandor {

namespace platform {
class MountTable;
}

class ViewerConfig;

/// The folder that the user's text names on the drive at `root`. Either slash parts its levels. Throws
/// when the text, or a link on its way, leads off the drive.
Path folderOnDrive(const Path& root, const QString& text);

/// Offers the drives of the kinds that the settings allow, the removable ones first.
class DriveBox : public QComboBox {
    Q_OBJECT

public:
    DriveBox(const platform::MountTable& mounts, const ViewerConfig& config);

    /// The chosen drive's root; empty when there is no drive.
    const Path& root() const { return root_; }

signals:
    /// By the user's choice, or because a drive has come or gone.
    void rootChanged();

private:
    bool isOffered(platform::DriveKind kind) const;
    void listDrives();
    void takeChoice();

    const platform::MountTable& mounts_;
    const ViewerConfig& config_;
    std::vector<platform::Volume> drives_;
    Path root_;
};

}  // namespace zandor
