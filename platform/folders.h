#pragma once

#include "platform/files.h"

namespace zandor::platform {

/// The user's application-data folder; empty when the user has no home.
Path GetAppDataFolder();

/// The folder for data that the programs share. It is the user's own too, so nothing needs root.
Path GetCommonAppDataFolder();

/// The suite's folder in there, with the database, the palette and "installation.ini".
Path sharedDataFolder();

/// A temporary folder that only this user can enter, made on demand. Throws FileError when
/// somebody else has taken its name.
Path GetTempFolder();

/// The running program's own file.
Path programFile();

/// A new private folder that is removed, with all that it holds, when the object goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const Path& parent = GetTempFolder());
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace zandor::platform
