#pragma once

#include <memory>

#include "platform/desktop/mount_table.h"
#include "platform/network.h"

namespace zandor {

/// The things around the viewer that a test cannot have for real, and so replaces.
struct Surroundings {
    platform::OnlineTest online = platform::IsInternetConnected;
    std::shared_ptr<platform::MountTable> mountTable = std::make_shared<platform::MountTable>();
};

}  // namespace zandor
