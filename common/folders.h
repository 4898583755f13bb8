#pragma once

#include <string_view>

#include "platform/files.h"

namespace zandor {

/// The registry key and value in which the installation leaves the install folder.
inline constexpr std::string_view kViewerRegistryKey = R"(Software\Tarvo Sistem\Zandor Viewer)";
inline constexpr std::string_view kInstallDirValue = "Caminho";

/// The folders that the programs have in common. A program fixes them once, at its start, and hands
/// them to whatever needs them.
struct Common {
    Path InstallDir;     ///< the programs and the database engine; empty when nothing is installed
    Path CommonDataDir;  ///< the database, the palette and the installation's settings
    Path UserDataDir;    ///< the viewer's settings files

    /// Makes and checks nothing on disk.
    static Common fixFolders();

    /// The file `name` of the install folder. Without an installation it is a path that names no
    /// file, never one in the working folder.
    Path installed(const Path& name) const { return InstallDir.empty() ? Path() : InstallDir / name; }
};

}  // namespace zandor
