#pragma once

#include <QWidget>

#include "platform/files.h"

class QLineEdit;
class QMenu;

namespace zandor {

struct ViewerContext;
class DriveBox;
class DriveStrip;
class TFormMSGCopy;

/// The tab "Dispositivo": sends the current design to a drive, and shows and deletes what is there.
class DrivePane : public QWidget {
    Q_OBJECT

public:
    DrivePane(const ViewerContext& context, TFormMSGCopy& notice);

    /// "Enviar", for the file menu.
    QAction* newSendCommand();

    /// While the search tab shows, a send into a named folder leaves the thumbnails as they are.
    void setSearchShown(bool shown) { searchShown_ = shown; }

signals:
    /// Whether or not the design arrived.
    void sendEnded();

private:
    QLayout* newTargetRow();
    QLayout* newStripRow();
    Path targetFolder() const;
    void send();
    void copyToDrive(const Path& design);
    void aAtualizarMinDrive();
    void deleteFromDrive();

    const ViewerContext& context_;
    TFormMSGCopy& notice_;
    DriveBox* JvDriveCombo1;
    QLineEdit* EditPasta;
    QMenu* pmDispositivo;
    DriveStrip* ScrollBox1;
    bool searchShown_ = false;
};

}  // namespace zandor
