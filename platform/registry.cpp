#include "platform/registry.h"

#include "platform/folders.h"

namespace zandor::platform {

IniFile openRegistry(RegistryRoot root) {
    const char* name = root == RegistryRoot::CurrentUser ? "HKEY_CURRENT_USER.ini" : "HKEY_CLASSES_ROOT.ini";
    return IniFile(GetAppDataFolder() / "Tarvo Sistem" / name);
}

}  // namespace zandor::platform
