#include "viewer/files/design_rename.h"

#include <algorithm>

#include "platform/side_files.h"

namespace zandor {
namespace {

struct SideFileKind {
    std::string_view extension;
    std::vector<std::string_view> designTypes;

    bool serves(const Path& design) const {
        return std::ranges::count(designTypes, platform::upperExtension(design)) > 0;
    }

    /// Whether a design other than `design` uses the side file under the name `name`.
    bool isShared(const Path& name, const Path& design) const {
        return std::ranges::any_of(designTypes, [&](std::string_view type) {
            const auto namesake = platform::findSideFile(name, type);
            return namesake && !platform::isSameFile(*namesake, design);
        });
    }
};

std::vector<SideFileKind> sideFileKindsOf(const Path& design) {
    const std::vector<std::string_view> everyType{".DST", ".EXP", ".JEF", ".PES"};
    std::vector<SideFileKind> kinds{{".rgb", {".DST", ".EXP"}}, {".tfi", everyType}, {".tfc", everyType}};
    std::erase_if(kinds, [&design](const SideFileKind& kind) { return !kind.serves(design); });
    return kinds;
}

/// For a file that only doubles another, and so does no harm where it cannot be removed.
void removeSpares(const std::vector<Path>& files) {
    std::error_code ignored;
    for (const Path& file : files)
        std::filesystem::remove(file, ignored);
}

}  // namespace

std::vector<Path> foreignSideFiles(const Path& design, const Path& target) {
    std::vector<Path> foreign;
    for (const SideFileKind& kind : sideFileKindsOf(design)) {
        const auto theirs = platform::findSideFile(target, kind.extension);
        if (!theirs)
            continue;
        const auto ours = platform::findSideFile(design, kind.extension);
        if (ours ? platform::readFile(*ours) != platform::readFile(*theirs) : !kind.isShared(target, design))
            foreign.push_back(*theirs);
    }
    return foreign;
}

// The side files are copied first and removed last, so that the design has them at every moment.
void renameDesign(const Path& design, const Path& target) {
    std::vector<Path> copies;
    std::vector<Path> leftBehind;
    try {
        for (const SideFileKind& kind : sideFileKindsOf(design)) {
            const auto ours = platform::findSideFile(design, kind.extension);
            if (!ours)
                continue;
            const Path next = platform::sideFilePath(target, kind.extension);
            if (!platform::nameIsTaken(next)) {
                platform::copyFile(*ours, next);
                copies.push_back(next);
            }
            if (!platform::isSameFile(*ours, next) && !kind.isShared(design, design))
                leftBehind.push_back(*ours);
        }
        platform::moveFile(design, target);
    } catch (const FileError&) {
        removeSpares(copies);
        throw;
    }
    removeSpares(leftBehind);
}

}  // namespace zandor
