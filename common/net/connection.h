#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace zandor {

/// A transfer that failed, was refused or was stopped. Its text is fit to show to the user.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes the technical detail of a failure to standard error, after the text that the user is shown.
/// Message boxes speak Portuguese only; libcurl's English belongs here.
void logFailureDetail(const std::string& shown, const std::string& detail);

/// What every connection to a server is made with.
struct ConnectionSettings {
    Path extraTrust;                    ///< a PEM file of authorities, trusted beside the system's
    std::chrono::seconds patience{20};  ///< how long a server may stay silent

    /// With "[server] ca_file" of the installation as the extra trust.
    static ConnectionSettings fromInstallation();
};

}  // namespace zandor
