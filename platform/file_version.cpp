#include "platform/file_version.h"

#include <elf.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace zandor::platform {
namespace {

// Far above what a linker writes. They keep a damaged file from costing much time.
constexpr std::uint64_t kMostSegments = 64;
constexpr std::uint64_t kMostNoteBytes = 4096;

/// What lies past the end of the file reads as zero.
template <class Record>
Record recordAt(const InputFile& file, std::uint64_t offset) {
    Record record{};
    file.readAt(offset, {reinterpret_cast<std::uint8_t*>(&record), sizeof record});
    return record;
}

std::string versionAmongNotes(ByteView notes) {
    constexpr VersionNote kModel;
    const std::string_view heading(reinterpret_cast<const char*>(&kModel), offsetof(VersionNote, numbers));
    const std::size_t start = asText(notes).find(heading);
    if (start == std::string_view::npos || notes.size() - start < sizeof(VersionNote))
        return {};

    VersionNote note;
    std::memcpy(&note, &notes[start], sizeof note);
    std::string text;
    for (const std::uint16_t number : note.numbers)
        text += (text.empty() ? "" : ".") + std::to_string(number);
    return text;
}

/// Goes by the segments, not the sections, which a stripped program may lack.
std::string versionIn(const InputFile& file) {
    const auto header = recordAt<Elf64_Ehdr>(file, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return {};

    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(header.e_phnum, kMostSegments); ++i) {
        const auto segment = recordAt<Elf64_Phdr>(file, header.e_phoff + i * header.e_phentsize);
        if (segment.p_type != PT_NOTE)
            continue;
        Bytes notes(std::min<std::uint64_t>(segment.p_filesz, kMostNoteBytes));
        notes.resize(file.readAt(segment.p_offset, notes));
        if (std::string version = versionAmongNotes(notes); !version.empty())
            return version;
    }
    return {};
}

}  // namespace

std::string GetFileVersionText(const Path& file) {
    try {
        return versionIn(InputFile(file));
    } catch (const FileError&) {
        return {};
    }
}

}  // namespace zandor::platform
