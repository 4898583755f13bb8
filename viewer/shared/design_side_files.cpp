#include "viewer/shared/design_side_files.h"

#include <algorithm>

#include "codecs/rgb_side_file.h"
#include "platform/side_files.h"

namespace zandor {
namespace {

struct SideFileKind {
    std::string_view extension;
    std::vector<std::string_view> designTypes;

    bool serves(const Path& design) const {
        return std::ranges::count(designTypes, platform::upperExtension(design)) > 0;
    }

    /// The designs that read this side file at any of `sideFiles`, with `arriving` beside them, but for
    /// those given. They are found by the very rule by which they look for it.
    std::vector<Path> readersOf(std::initializer_list<std::optional<Path>> sideFiles, const Path& arriving,
                                std::initializer_list<Path> except) const {
        std::vector<Path> readers;
        for (const auto& sideFile : sideFiles) {
            if (!sideFile)
                continue;
            for (Path& reader : platform::designsReading(*sideFile, designTypes, arriving)) {
                if (std::ranges::find(readers, reader) == readers.end() &&
                    std::ranges::none_of(except,
                                         [&](const Path& other) { return platform::isSameFile(reader, other); }))
                    readers.push_back(std::move(reader));
            }
        }
        return readers;
    }
};

std::vector<SideFileKind> sideFileKindsOf(const Path& design) {
    const std::vector<std::string_view> everyType{".DST", ".EXP", ".JEF", ".PES"};
    std::vector<SideFileKind> kinds{
        {codecs::kRgbExtension, {".DST", ".EXP"}}, {".tfi", everyType}, {".tfc", everyType}};
    std::erase_if(kinds, [&design](const SideFileKind& kind) { return !kind.serves(design); });
    return kinds;
}

bool isCarried(const SideFileKind& kind, const Path& design, Carried carried) {
    return carried == Carried::AllSideFiles ||
           (kind.extension == codecs::kRgbExtension && platform::upperExtension(design) == ".DST");
}

/// For a file that only doubles another, and so does no harm where it cannot be removed.
void removeSpares(const std::vector<Path>& files) {
    std::error_code ignored;
    for (const Path& file : files)
        std::filesystem::remove(file, ignored);
}

}  // namespace

std::vector<Path> SideFilePlan::namesakes() const {
    std::vector<Path> all;
    for (const SharedSideFile& share : shared) {
        for (const Path& namesake : share.namesakes) {
            if (std::ranges::find(all, namesake) == all.end())
                all.push_back(namesake);
        }
    }
    return all;
}

SideFilePlan planSideFiles(const Path& design, const Path& target, Carried carried) {
    SideFilePlan plan;
    for (const SideFileKind& kind : sideFileKindsOf(design)) {
        const auto ours =
            isCarried(kind, design, carried) ? platform::findSideFile(design, kind.extension) : std::nullopt;
        const auto theirs = platform::findSideFile(target, kind.extension);
        // Data that is the same on both sides changes for nobody.
        if ((!ours && !theirs) ||
            (ours && theirs && platform::readFile(*ours) == platform::readFile(*theirs)))
            continue;

        // A copy writes the design's own over theirs; a rename, once theirs is in the trash, under the
        // extension as it is written here. Either spelling may have readers of its own.
        const auto landing =
            ours ? std::optional(Path(target).replace_extension(kind.extension)) : std::nullopt;
        std::vector<Path> namesakes = kind.readersOf({theirs, landing}, target, {design, target});
        if (!namesakes.empty()) {
            using enum SharedSideFile::Way;
            const SharedSideFile::Way way = !theirs ? Gives : !ours ? Takes : Replaces;
            plan.shared.push_back({kind.extension, way, std::move(namesakes)});
            if (way == Replaces)
                plan.replaced.push_back(*theirs);
        } else if (theirs && (!ours || carried == Carried::AllSideFiles)) {
            plan.foreign.push_back(*theirs);
        }
    }
    return plan;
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
            if (!platform::isSameFile(*ours, next) && kind.readersOf({ours}, {}, {design}).empty())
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
