#pragma once

#include <functional>

#include "common/folders.h"

class QWidget;

// The two tests that come before a program opens the local database. One that passes points the
// connection at what it found. One that fails runs `beforeMessage`, says that the program will
// close and answers false; closing is left to the caller.
namespace zandor {

class Connection;

[[nodiscard]] bool checkDatabaseFile(QWidget* owner, const Common& folders, Connection& connection,
                                     const std::function<void()>& beforeMessage = {});

[[nodiscard]] bool checkEngineFiles(QWidget* owner, const Common& folders, Connection& connection,
                                    const std::function<void()>& beforeMessage = {});

}  // namespace zandor
