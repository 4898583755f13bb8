#pragma once

#include <string_view>

#include "platform/ini_file.h"

// The registry is an INI file a root key. A section is a key's path without the leading backslash,
// such as "Software\Tarvo Sistem\Comum".
namespace zandor::platform {

enum class RegistryRoot { CurrentUser, ClassesRoot };

/// The name of a key's default value.
inline constexpr std::string_view kDefaultValue = "@";

/// That root key as it is now.
IniFile openRegistry(RegistryRoot root);

}  // namespace zandor::platform
