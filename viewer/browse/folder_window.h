#pragma once

#include <QWidget>

#include "viewer/model/context.h"
#include "viewer/shared/form_storage.h"

class QBoxLayout;

namespace zandor {

class EditableFolderTree;
class FolderModel;

/// The window "Pasta", which holds the thumbnail tab's folder tree while that is not docked.
class TFFolder : public QWidget {
    Q_OBJECT

public:
    TFFolder(const ViewerContext& context, QWidget* mainWindow);

    /// The folders that every tree shows.
    FolderModel& folders() const { return *LMDShellFolder; }

    void bringUp();

    /// Also closes the window, which would be empty.
    void dockTreeIn(QLayout& place);
    void takeTreeBack();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLayout* newButtonRow();

    CurrentFolder& folder_;
    FolderModel* LMDShellFolder;
    EditableFolderTree* shTree;
    QWidget* PanelFolde;
    QBoxLayout* column_;
    FormStorage storage_;
};

}  // namespace zandor
