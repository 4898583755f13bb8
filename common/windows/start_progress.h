#pragma once

#include <functional>

#include <QString>

namespace zandor {

/// Tells the user which step of the start is running, as the step begins. Windows that can be made
/// at a program's start take one that may be empty, when nobody is to be told.
using StartProgress = std::function<void(const QString& step)>;

}  // namespace zandor
