#pragma once

#include <QObject>

class QAction;
class QFileDialog;

namespace zandor {

struct ViewerContext;
class TFormMSGCopy;

/// The commands on the current design's file. An action belongs to one menu, which enables it, so each
/// menu asks for its own.
class FileCommands : public QObject {
public:
    FileCommands(const ViewerContext& context, TFormMSGCopy& notice, QWidget* mainWindow);

    QAction* newCopyAsCommand(const QString& objectName);
    QAction* newCopyPathCommand(const QString& objectName);
    QAction* newDeleteCommand();
    QAction* newShowInExplorerCommand();

private:
    QAction* newCommand(QAction* action, void (FileCommands::*work)());
    void copyAs();
    void copyPath();
    void deleteDesign();
    void showInExplorer();

    const ViewerContext& context_;
    TFormMSGCopy& notice_;
    QWidget* window_;
    QFileDialog* SaveDialogFile = nullptr;  ///< made at its first use, and then keeps its folder
};

}  // namespace zandor
