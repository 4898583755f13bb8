#pragma once

#include <vector>

#include "common/windows/notice_window.h"
#include "platform/files.h"

// What the file commands and the drive tab both do to a design's file. Each asks the user before
// anything is replaced or removed, and throws FileError when the file system refuses.
namespace zandor {

class ViewerConfig;

/// "Copiando arquivo...", for as long as a copy has not reached its medium.
class TFormMSGCopy : public NoticeWindow {
public:
    explicit TFormMSGCopy(QWidget* mainWindow);
};

/// Copies the design to the file `target`, and the colours of a ".dst" design with it. Both files
/// arrive, or neither changes.
void FileOperationCopy(const Path& design, const Path& target, TFormMSGCopy& notice);

/// Moves the file to the trash, and answers whether the user agreed. Its side files stay, so that a
/// design that is restored has them again.
bool FileOperationDelete(const Path& file, QWidget* owner);

/// Asks whether side files that another design has left under a name may go to the trash.
bool mayDiscardSideFiles(const std::vector<Path>& sideFiles, QWidget* owner);

struct SideFilePlan;

/// How a design comes to the name `target`.
enum class Arrival { Rename, Copy };

/// Asks whether the design may share side files with the designs of other types under the name
/// `target`, as `plan` finds them, and names those designs.
bool mayShareSideFiles(const SideFilePlan& plan, const Path& design, const Path& target, Arrival arrival,
                       QWidget* owner);

/// Starts the editor that is set for the design's type. Without one that starts, nothing happens.
void openInEditor(const Path& design, const ViewerConfig& config);

}  // namespace zandor
