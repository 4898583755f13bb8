#pragma once

#include <vector>

#include <QScrollArea>

#include "platform/files.h"

class QMenu;

namespace zandor {

struct ViewerContext;

/// A row of small thumbnails of the designs in a drive's folder.
class DriveStrip : public QScrollArea {
    Q_OBJECT

public:
    /// `menu` opens on a thumbnail once that has become the picked one.
    DriveStrip(const ViewerContext& context, QMenu& menu);

    void showDesigns(std::vector<Path> designs);
    void clear() { showDesigns({}); }
    bool isEmpty() const { return DriveFiles.empty(); }

    /// The design that was clicked last; empty when none of those that show has been.
    const Path& DispositivoFileName() const { return picked_; }

signals:
    void pickChanged();

private:
    void addCell(int index, QWidget& row);
    void pick(const Path& design);

    const ViewerContext& context_;
    QMenu& menu_;
    std::vector<Path> DriveFiles;
    Path picked_;
};

}  // namespace zandor
