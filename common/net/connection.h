#pragma once

#include <chrono>
#include <stdexcept>

#include "platform/files.h"

namespace zandor {

/// A transfer that failed, was refused or was stopped. Its text is fit to show to the user.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What every connection to a server is made with.
struct ConnectionSettings {
    Path extraTrust;                    ///< a PEM file of authorities, trusted beside the system's
    std::chrono::seconds patience{20};  ///< how long a server may stay silent

    /// With "[server] ca_file" of the installation as the extra trust.
    static ConnectionSettings fromInstallation();
};

}  // namespace zandor
