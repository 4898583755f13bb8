#pragma once

#include <chrono>
#include <memory>

#include "platform/desktop/mount_table.h"
#include "platform/network.h"

namespace zandor {

/// The things around the viewer that a test cannot have for real, and so replaces.
struct Surroundings {
    platform::OnlineTest online = platform::IsInternetConnected;

    int plainMailPort = 25;
    int secureMailPort = 465;
    std::chrono::seconds mailPatience{20};  ///< how long a mail server may stay silent
    std::shared_ptr<platform::MountTable> mountTable = std::make_shared<platform::MountTable>();
};

}  // namespace zandor
