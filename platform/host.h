#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

// What a library without Qt needs from the process that has loaded it.
namespace zandor::platform {

/// Gives the caller's message loop one turn, without waiting. Qt and GTK both run on GLib's loop; on a
/// thread that is not inside such a loop this does nothing.
void processPendingMessages();

/// Starts a program that outlives the call, without a command shell, and answers whether it started.
bool startDetached(const Path& program, std::vector<std::string> arguments);

/// The name, of at most 15 characters, under which debuggers list the calling thread.
void nameThisThread(const char* name);

}  // namespace zandor::platform
