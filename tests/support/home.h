#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/folders.h"

namespace zandor::test {

/// Points the environment of this process and its children at an empty home folder, and away from
/// the user's desktop. Every test has one.
class FreshHome {
public:
    FreshHome();

private:
    platform::TemporaryFolder root_;
};

/// The current home folder.
Path home();

/// Writes a file, with the folders that it needs, and answers its path. A relative name is taken
/// from the home folder.
Path writeFile(const Path& name, ByteView content);
Path writeFile(const Path& name, std::string_view content);

std::string readText(const Path& file);

/// The names in a folder, sorted.
std::vector<std::string> namesIn(const Path& folder);

/// A program that only notes its arguments, to stand for the desktop's opener or an outside editor.
class RecordingProgram {
public:
    /// A relative name goes to the front of PATH.
    explicit RecordingProgram(const Path& name);

    const Path& path() const { return path_; }

    /// The arguments of its last run; empty until it has run.
    std::vector<std::string> arguments() const;

private:
    Path path_;
    Path record_;
};

}  // namespace zandor::test
