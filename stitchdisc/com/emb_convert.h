#pragma once

#include <optional>

#include "stitchdisc/com/client.h"
#include "stitchdisc/com/registration.h"

namespace zandor {

/// A window's handle on the disc library's class. It never connects by itself, so holding one loads
/// nothing.
class TEmbConvert {
public:
    /// Keeps the object that it has, or else makes one in the registered library or, failing that, in the
    /// one beside the program. Throws std::runtime_error.
    stitchdisc::DiscClient& Connect() {
        if (!client_) {
            const Path registered = stitchdisc::registeredServer();
            client_.emplace(platform::fileExists(registered) ? registered
                                                             : stitchdisc::discLibraryBesideProgram());
        }
        return *client_;
    }

    void Disconnect() { client_.reset(); }
    bool Connected() const { return client_.has_value(); }

private:
    std::optional<stitchdisc::DiscClient> client_;
};

}  // namespace zandor
