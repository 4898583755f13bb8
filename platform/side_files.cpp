#include "platform/side_files.h"

#include <algorithm>

#include "platform/text.h"

namespace zandor::platform {
namespace {

/// Tries each spelling of the short extension, which is far cheaper than listing a large folder.
std::optional<Path> findWithExtension(const Path& file, std::string_view extension) {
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
        if (fileExists(candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Path> findSideFile(const Path& design, std::string_view extension) {
    if (auto found = findWithExtension(design, extension))
        return found;

    const std::string stem = design.stem();
    for (const auto& respell : {lowerCase, upperCase}) {
        if (respell(stem) == stem)
            continue;
        const Path candidate = design.parent_path() / respell(stem + std::string(extension));
        // Under that spelling there may be another design, and then the side file is that one's.
        if (fileExists(candidate) &&
            !(design.has_extension() && findWithExtension(candidate, design.extension().native())))
            return candidate;
    }
    return std::nullopt;
}

Path sideFilePath(const Path& design, std::string_view extension) {
    return findSideFile(design, extension).value_or(Path(design).replace_extension(extension));
}

}  // namespace zandor::platform
