#include "common/net/connection.h"

#include <cstdio>

#include "platform/ini_file.h"

namespace zandor {

ConnectionSettings ConnectionSettings::fromInstallation() {
    return {.extraTrust = platform::installationSettings().text("server", "ca_file")};
}

void logFailureDetail(const std::string& shown, const std::string& detail) {
    // One write, so that lines from two threads do not mix.
    const std::string line = shown + ": " + detail + '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace zandor
