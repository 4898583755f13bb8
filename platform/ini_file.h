#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace zandor::platform {

/// An INI file in UTF-8. Sections and keys are found in any letter case, and what is missing or
/// unreadable gives the fallback. Reads answer from the file as it was when opened or last written.
class IniFile {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    explicit IniFile(Path path);

    const Path& path() const { return path_; }

    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string text(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    int integer(std::string_view section, std::string_view key, int fallback) const;
    /// True for any integer but 0.
    bool flag(std::string_view section, std::string_view key, bool fallback) const;

    /// Each write reaches the file at once, and keeps its comments and what other programs wrote.
    /// Throws FileError.
    void write(std::string_view section, const std::vector<Entry>& entries);
    void writeText(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeFlag(std::string_view section, std::string_view key, bool value);
    /// Writes the section's heading when the file has no such section.
    void addSection(std::string_view section);
    void eraseSection(std::string_view section);

private:
    void save(std::vector<std::string> lines);

    Path path_;
    std::vector<std::string> lines_;
};

/// "installation.ini" in the shared data folder, as it is now.
IniFile installationSettings();

}  // namespace zandor::platform
