#pragma once

#include "common/net/http.h"

namespace zandor {

/// Downloads the setup program into the private temporary folder and answers its path. After a failure
/// there is no file under that name, not even an earlier run's. Throws NetworkError or FileError.
Path downloadSetup(const HttpRequest& request);

/// Starts it and does not wait. What turns out to be no program is deleted, and throws.
void startSetup(const Path& SetupFile);

}  // namespace zandor
