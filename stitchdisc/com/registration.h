#pragma once

#include "platform/files.h"

// The registry keys through which a client finds the class, its interface and its type library.
namespace zandor::stitchdisc {

/// Both throw FileError.
void registerServer(const Path& library);
void unregisterServer();

/// Empty while the class is not registered.
Path registeredServer();

}  // namespace zandor::stitchdisc
