#include "viewer/shared/design_side_files.h"

#include <algorithm>

#include "codecs/rgb_side_file.h"
#include "platform/desktop/trash.h"
#include "platform/side_files.h"

namespace zandor {
namespace {

struct SideFileKind {
    std::string_view extension;
    std::vector<std::string_view> designTypes;

    bool serves(const Path& design) const {
        return std::ranges::count(designTypes, platform::upperExtension(design)) > 0;
    }

    /// The designs that read this side file at `sideFile`, with `arriving` beside it, but for those
    /// given. They are found by the very rule by which they look for it.
    std::vector<Path> readersOf(const Path& sideFile, const Path& arriving,
                                std::initializer_list<Path> except) const {
        std::vector<Path> readers = platform::designsReading(sideFile, designTypes, arriving);
        std::erase_if(readers, [&](const Path& reader) {
            return std::ranges::any_of(
                except, [&](const Path& other) { return platform::isSameFile(reader, other); });
        });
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

        // The design's own goes where theirs is, and else under the extension as it is written here.
        std::vector<Path> namesakes =
            kind.readersOf(platform::sideFilePath(target, kind.extension), target, {design, target});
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
void renameDesign(const Path& design, const Path& target, const std::vector<Path>& replaced) {
    struct Move {
        Path from;
        Path to;
    };
    // Each goes under the spelling of the file that it replaces, which is the one that the plan asked about.
    std::vector<Move> moves;
    std::vector<Path> leftBehind;
    for (const SideFileKind& kind : sideFileKindsOf(design)) {
        const auto ours = platform::findSideFile(design, kind.extension);
        if (!ours)
            continue;
        const Path next = platform::sideFilePath(target, kind.extension);
        moves.push_back({*ours, next});
        if (!platform::isSameFile(*ours, next) && kind.readersOf(*ours, {}, {design}).empty())
            leftBehind.push_back(*ours);
    }
    for (const Path& file : replaced)
        platform::moveToTrash(file);

    std::vector<Path> copies;
    try {
        for (const auto& [from, to] : moves) {
            if (!platform::nameIsTaken(to)) {
                platform::copyFile(from, to);
                copies.push_back(to);
            }
        }
        platform::moveFile(design, target);
    } catch (const FileError&) {
        removeSpares(copies);
        throw;
    }
    removeSpares(leftBehind);
}

}  // namespace zandor
