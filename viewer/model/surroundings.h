#pragma once

#include "platform/network.h"

namespace zandor {

/// The things around the viewer that a test cannot have for real, and so replaces.
struct Surroundings {
    platform::OnlineTest online = platform::IsInternetConnected;
};

}  // namespace zandor
