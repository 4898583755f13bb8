#pragma once

#include "platform/desktop/shell.h"

namespace zandor {

/// Starts a program that changes the installation, and answers whether it started. The installation
/// belongs to the user, so the user's own rights are all that it needs. `parameters` is one argument,
/// or none when it is empty.
inline bool RunElevated(const Path& program, const QString& parameters) {
    return platform::startProgram(program, parameters.isEmpty() ? QStringList() : QStringList{parameters});
}

}  // namespace zandor
