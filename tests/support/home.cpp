#include "tests/support/home.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace zandor::test {
namespace {

namespace fs = std::filesystem;

void pointAt(const char* variable, const Path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    setenv(variable, folder.c_str(), 1);
}

Path programsFolder() {
    return home().parent_path() / "bin";
}

}  // namespace

// Directly under /tmp, because the paths of local sockets must stay short.
FreshHome::FreshHome() : root_("/tmp") {
    pointAt("HOME", root_.path() / "home");
    pointAt("TMPDIR", root_.path() / "tmp");
    pointAt("XDG_RUNTIME_DIR", root_.path() / "run");
    pointAt("XDG_CONFIG_HOME", home() / ".config");
    pointAt("XDG_DATA_HOME", home() / ".local/share");
    setenv("PATH", (programsFolder().string() + ":/usr/bin:/bin").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("no_proxy", "*", 1);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP",
                                 "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"})
        unsetenv(variable);
}

Path home() {
    return std::getenv("HOME");
}

Path writeFile(const Path& name, ByteView content) {
    return writeFile(name, asText(content));
}

Path writeFile(const Path& name, std::string_view content) {
    Path file = home() / name;
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
        throw FileError::last(file);
    return file;
}

std::string readText(const Path& file) {
    return std::string(asText(platform::readFile(file)));
}

std::vector<std::string> namesIn(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

RecordingProgram::RecordingProgram(const Path& name)
    : path_(programsFolder() / name), record_(path_.string() + ".arguments") {
    writeFile(path_, R"sh(#!/bin/sh
self=$(readlink -f "$0")
printf '%s\0' "$@" >"$self.part" && mv "$self.part" "$self.arguments"
)sh");
    fs::permissions(path_, fs::perms::owner_all);
}

std::vector<std::string> RecordingProgram::arguments() const {
    std::vector<std::string> arguments;
    std::ifstream record(record_, std::ios::binary);
    for (std::string argument; std::getline(record, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

}  // namespace zandor::test
