#pragma once

#include <QObject>

#include "platform/files.h"

namespace zandor {

/// The folder that is being browsed.
class CurrentFolder : public QObject {
    Q_OBJECT

public:
    /// Empty until a folder has been opened.
    const Path& PathName() const { return pathName_; }
    /// Does nothing for the folder that is open already.
    void SetPathName(const Path& folder);

    /// Off while a drive comes or goes, when the folder trees move their selection by themselves.
    bool FolderOpenAllowed() const { return folderOpenAllowed_; }
    void SetFolderOpenAllowed(bool allowed) { folderOpenAllowed_ = allowed; }

    /// For whoever has changed what the folder holds.
    void listAgain() { emit listingOutdated(); }

signals:
    /// Another folder has been opened, or this one must be listed again.
    void listingOutdated();

private:
    Path pathName_;
    bool folderOpenAllowed_ = false;
};

}  // namespace zandor
