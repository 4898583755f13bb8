#pragma once

#include <QTreeView>

namespace zandor {

class CurrentFolder;
class FolderModel;

/// A tree of folders that opens the one which the user picks, and shows the one that is open.
class FolderTree : public QTreeView {
    Q_OBJECT

public:
    FolderTree(FolderModel& folders, CurrentFolder& folder);

    /// A click always unfolds a folder; after this the keys do so too.
    void expandOnSelection() { expandsOnSelection_ = true; }

protected:
    FolderModel& folders() const { return folders_; }
    CurrentFolder& openFolder() const { return folder_; }

    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OpenTreeFolder();
    void unfold(const QModelIndex& node);
    void showOpenFolder();

    FolderModel& folders_;
    CurrentFolder& folder_;
    bool expandsOnSelection_ = false;
};

}  // namespace zandor
