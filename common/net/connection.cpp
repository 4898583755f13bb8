#include "common/net/connection.h"

#include "platform/ini_file.h"

namespace zandor {

ConnectionSettings ConnectionSettings::fromInstallation() {
    return {.extraTrust = platform::installationSettings().text("server", "ca_file")};
}

}  // namespace zandor
