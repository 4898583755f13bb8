#pragma once

#include <string>

#include "common/net/connection.h"

namespace zandor {

/// The maker's web server and the addresses on it. Without a host every address is empty.
struct MakerServer {
    std::string host;  ///< "name" or "name:port"
    ConnectionSettings connection;

    /// From the section "[server]" of the installation, as it is now.
    static MakerServer fromInstallation();

    std::string VersionIniUrl() const;
    std::string SetupUrl() const;
    /// For the browser, when updateprobe is not installed.
    std::string downloadPageUrl() const;
    std::string logoStateUrl() const;
    std::string logoUploadUrl() const;
};

}  // namespace zandor
