#include "viewer/drive/drive_box.h"

#include <algorithm>

#include "platform/desktop/mount_table.h"
#include "platform/desktop/qt_text.h"
#include "viewer/art/icons.h"
#include "viewer/model/viewer_config.h"

namespace zandor {
namespace {

using platform::DriveKind;
using platform::Volume;

QString captionOf(const Volume& drive) {
    // The desktop names the mount folder after the volume's label.
    return shownPath(drive.root.has_filename() ? drive.root.filename() : drive.root);
}

/// With its links followed as far as it exists.
Path resolved(const Path& path) {
    std::error_code error;
    Path real = std::filesystem::weakly_canonical(path, error);
    if (error)
        throw FileError(path, static_cast<std::errc>(error.value()));
    return real;
}

}  // namespace

Path folderOnDrive(const Path& root, const QString& text) {
    Path folder = (root / toPath(text.trimmed().replace('\\', '/')).relative_path()).lexically_normal();
    if (*resolved(folder).lexically_relative(resolved(root)).begin() == "..")
        throw std::invalid_argument("A pasta não fica na unidade escolhida: " +
                                    shownText(text).toStdString());
    return folder;
}

DriveBox::DriveBox(const platform::MountTable& mounts, const ViewerConfig& config)
    : mounts_(mounts), config_(config) {
    setObjectName("JvDriveCombo1");
    setToolTip("Unidade");
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    setPlaceholderText("Nenhuma unidade");
    listDrives();

    connect(this, &QComboBox::currentIndexChanged, this, &DriveBox::takeChoice);
    connect(&mounts, &platform::MountTable::changed, this, &DriveBox::listDrives);
    connect(&config, &ViewerConfig::switchChanged, this, &DriveBox::listDrives);
}

bool DriveBox::isOffered(DriveKind kind) const {
    return kind == DriveKind::Removable ||
           config_.isOn(kind == DriveKind::Fixed ? switches::Dispositivo_DiscoRigido
                                                 : switches::Dispositivo_Rede);
}

void DriveBox::listDrives() {
    drives_ = mounts_.volumes();
    std::erase_if(drives_, [this](const Volume& drive) { return !isOffered(drive.kind); });
    std::ranges::stable_sort(drives_, {}, &Volume::kind);

    QSignalBlocker whileFilling(this);
    clear();
    for (const Volume& drive : drives_) {
        addItem(viewerIcon(drive.kind == DriveKind::Removable ? "drive" : "computer"), captionOf(drive));
        setItemData(count() - 1, "<nobr>" + shownPath(drive.root).toHtmlEscaped() + "</nobr>",
                    Qt::ToolTipRole);
    }
    const auto chosen = std::ranges::find(drives_, root_, &Volume::root);
    setCurrentIndex(chosen == drives_.end() ? 0 : static_cast<int>(chosen - drives_.begin()));
    whileFilling.unblock();
    takeChoice();
}

void DriveBox::takeChoice() {
    const Path chosen = currentIndex() < 0 ? Path() : drives_[currentIndex()].root;
    if (std::exchange(root_, chosen) != chosen)
        emit rootChanged();
}

}  // namespace zandor
