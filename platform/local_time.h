#pragma once

#include <ctime>

namespace zandor::platform {

/// The date and time on this machine's wall clock.
std::tm localTimeNow();

}  // namespace zandor::platform
