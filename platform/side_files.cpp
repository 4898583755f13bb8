#include "platform/side_files.h"

#include <algorithm>

#include "platform/folder_list.h"
#include "platform/text.h"

namespace zandor::platform {
namespace {

/// Tries each spelling of the short extension, which is far cheaper than listing a large folder.
template <class Exists>
std::optional<Path> findWithExtension(const Path& file, std::string_view extension, const Exists& exists) {
    const std::string lower = lowerCase(extension.substr(1));
    const std::string upper = upperCase(lower);
    const unsigned spellings = 1U << std::min<std::size_t>(lower.size(), 3);
    for (unsigned capitals = 0; capitals < spellings; ++capitals) {
        std::string spelling = lower;
        for (std::size_t i = 0; capitals >> i != 0; ++i) {
            if (capitals >> i & 1)
                spelling[i] = upper[i];
        }
        Path candidate = Path(file).replace_extension(spelling);
        if (exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

/// The one rule by which a design reaches its side files. `exists` stands for the file system, so that
/// the rule can also be asked about a folder as it is about to be.
template <class Exists>
std::optional<Path> lookUp(const Path& design, std::string_view extension, const Exists& exists) {
    if (auto found = findWithExtension(design, extension, exists))
        return found;

    const std::string stem = design.stem();
    for (const auto& respell : {lowerCase, upperCase}) {
        if (respell(stem) == stem)
            continue;
        const Path candidate = design.parent_path() / respell(stem + std::string(extension));
        // Under that spelling there may be another design, and then the side file is that one's.
        if (exists(candidate) &&
            !(design.has_extension() && findWithExtension(candidate, design.extension().native(), exists)))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Path> findSideFile(const Path& design, std::string_view extension) {
    return lookUp(design, extension, fileExists);
}

Path sideFilePath(const Path& design, std::string_view extension) {
    return findSideFile(design, extension).value_or(Path(design).replace_extension(extension));
}

std::vector<Path> designsReading(const Path& sideFile, std::span<const std::string_view> designTypes,
                                 const Path& arriving) {
    const Path folder = sideFile.parent_path();
    const auto exists = [&](const Path& file) {
        return file == sideFile || (!arriving.empty() && file == arriving) || fileExists(file);
    };
    // The rule respells a name in letter case only, so no design of another name can reach the file.
    const std::string stem = sideFile.stem();
    std::string masks;
    for (const std::string_view type : designTypes)
        masks.append("*").append(type).append(";");
    std::vector<Path> readers;
    for (const Path& entry : entriesMatching(folder.empty() ? Path(".") : folder, masks)) {
        const Path design = folder / entry.filename();
        if (!equalIgnoringCase(design.stem().native(), stem) ||
            std::ranges::count(designTypes, upperExtension(design)) == 0 || !fileExists(design))
            continue;
        if (lookUp(design, sideFile.extension().native(), exists) == sideFile)
            readers.push_back(design);
    }
    std::ranges::sort(readers);
    return readers;
}

}  // namespace zandor::platform
