#include "common/folders.h"

#include "platform/folders.h"
#include "platform/registry.h"

namespace zandor {

Common Common::fixFolders() {
    using namespace platform;
    return {
        .InstallDir = openRegistry(RegistryRoot::CurrentUser).text(kViewerRegistryKey, kInstallDirValue),
        .CommonDataDir = sharedDataFolder(),
        .UserDataDir = GetAppDataFolder() / "Tarvo Sistem" / "Zandor Viewer" / "",
    };
}

}  // namespace zandor
