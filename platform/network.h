#pragma once

#include <functional>

namespace zandor::platform {

/// True when a network interface other than loopback is up and has an address. Sends nothing.
bool IsInternetConnected();

/// IsInternetConnected(), or a test's own answer.
using OnlineTest = std::function<bool()>;

}  // namespace zandor::platform
