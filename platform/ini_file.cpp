#include "platform/ini_file.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/folders.h"
#include "platform/text.h"

namespace zandor::platform {
namespace {

using Lines = std::vector<std::string>;

Lines readLines(const Path& path) {
    if (!fileExists(path))
        return {};
    const Bytes bytes = readFile(path);
    std::string_view content = asText(bytes);
    if (constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());

    Lines lines;
    std::istringstream stream{std::string(content)};
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trimmed(line);
    if (!line.starts_with('[') || !line.ends_with(']'))
        return std::nullopt;
    return trimmed(line.substr(1, line.size() - 2));
}

bool holdsKey(std::string_view line, std::string_view key) {
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && equalIgnoringCase(trimmed(line.substr(0, equals)), key);
}

/// Where a key is, or would go.
struct Place {
    std::optional<std::size_t> line;
    std::optional<std::size_t> endOfSection;
};

Place locate(const Lines& lines, std::string_view section, std::string_view key) {
    Place place;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto header = sectionOf(lines[i]);
        if (header)
            inside = equalIgnoringCase(*header, section);
        if (inside && !header && holdsKey(lines[i], key))
            return {i, std::nullopt};
        if (inside && !trimmed(lines[i]).empty())
            place.endOfSection = i + 1;
    }
    return place;
}

void put(Lines& lines, std::string_view section, const IniFile::Entry& entry) {
    std::string line = entry.key + "=" + entry.value;
    // A line break in a value would start a key of its own.
    std::ranges::replace_if(
        line, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');

    const Place place = locate(lines, section, entry.key);
    if (place.line) {
        lines[*place.line] = line;
    } else if (place.endOfSection) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.endOfSection), line);
    } else {
        if (!lines.empty())
            lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(line);
    }
}

}  // namespace

IniFile::IniFile(Path path) : path_(std::move(path)) {
    try {
        lines_ = readLines(path_);
    } catch (const FileError&) {
        // Every key has a fallback, and write() reports the file before it could be overwritten.
    }
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    const auto index = locate(lines_, section, key).line;
    if (!index)
        return std::nullopt;
    const std::string_view line = lines_[*index];
    return std::string(trimmed(line.substr(line.find('=') + 1)));
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view fallback) const {
    return find(section, key).value_or(std::string(fallback));
}

int IniFile::integer(std::string_view section, std::string_view key, int fallback) const {
    const std::string digits = text(section, key);
    const char* end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end ? value : fallback;
}

bool IniFile::flag(std::string_view section, std::string_view key, bool fallback) const {
    return integer(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::write(std::string_view section, const std::vector<Entry>& entries) {
    Lines lines = readLines(path_);
    for (const Entry& entry : entries)
        put(lines, section, entry);
    save(std::move(lines));
}

void IniFile::addSection(std::string_view section) {
    Lines lines = readLines(path_);
    const bool present = std::ranges::any_of(lines, [section](const std::string& line) {
        const auto header = sectionOf(line);
        return header && equalIgnoringCase(*header, section);
    });
    if (present)
        return;
    if (!lines.empty())
        lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    save(std::move(lines));
}

void IniFile::eraseSection(std::string_view section) {
    Lines kept;
    bool inside = false;
    for (const std::string& line : readLines(path_)) {
        if (const auto header = sectionOf(line))
            inside = equalIgnoringCase(*header, section);
        if (!inside)
            kept.push_back(line);
    }
    save(std::move(kept));
}

void IniFile::save(Lines lines) {
    std::string content;
    for (const std::string& line : lines)
        content += line + "\n";
    makeFolders(path_.parent_path() / ".");
    replaceFile(path_, asBytes(content));
    lines_ = std::move(lines);
}

void IniFile::writeText(std::string_view section, std::string_view key, std::string_view value) {
    write(section, {{std::string(key), std::string(value)}});
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeText(section, key, std::to_string(value));
}

void IniFile::writeFlag(std::string_view section, std::string_view key, bool value) {
    writeInteger(section, key, value ? 1 : 0);
}

IniFile installationSettings() {
    return IniFile(sharedDataFolder() / "installation.ini");
}

}  // namespace zandor::platform
