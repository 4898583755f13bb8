#pragma once

#include <QStringList>
#include <QUrl>

#include "platform/files.h"

// Starting other programs. None of these waits, and none goes through a command shell.
namespace zandor::platform {

/// Answers whether the program started. A file name among the arguments keeps its bytes (toText).
bool startProgram(const Path& program, const QStringList& arguments);

/// Hands a file or a web address to the program that the desktop has for it.
bool openWithDesktop(const Path& file);
bool openWithDesktop(const QUrl& address);

/// Shows the file's folder in the file manager, with the file selected where it can do that.
void showInFileManager(const Path& file);

}  // namespace zandor::platform
