#pragma once

#include <functional>

#include <QString>

namespace zandor {

/// Tells the user which step of the start is running, as the step begins.
using StartProgress = std::function<void(const QString& step)>;

}  // namespace zandor
