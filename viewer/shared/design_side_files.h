#pragma once

#include <string_view>
#include <vector>

#include "platform/files.h"

// A design's colours, price and thread names lie in side files under its name, and so must follow it
// to a new one. Designs that differ only in their type, "rosa.dst" and "rosa.pes", share those files,
// so a design that takes a new name may also take, or give, another design's data there.
namespace zandor {

/// What goes with a design to its new name: all its side files when it is renamed, and only the
/// colours of a ".dst" when it is copied.
enum class Carried { AllSideFiles, DstColours };

/// One kind of side file that the design would share under its new name with designs of other types.
struct SharedSideFile {
    enum class Way {
        Gives,     ///< the design's own goes where the others had none
        Takes,     ///< the others' would apply to the design, which brings none
        Replaces,  ///< the design's own would take the place of the others'
    };
    std::string_view extension;
    Way way;
    std::vector<Path> namesakes;  ///< the designs of other types that read it
};

struct SideFilePlan {
    /// Not empty: the design would share data with the designs named there, and the user must agree.
    std::vector<SharedSideFile> shared;
    /// Side files under the new name that no other design there reads, and that the design would take
    /// or, on a rename, replace.
    std::vector<Path> foreign;
    /// Other designs' side files that the design's own would replace. They go to the trash first.
    std::vector<Path> replaced;

    std::vector<Path> namesakes() const;
};

/// What bringing the design to the name `target` would do to the side files under that name. On a
/// copy, a design already at `target` is the one that is replaced, and shares nothing.
SideFilePlan planSideFiles(const Path& design, const Path& target, Carried carried);

/// Renames the design with its side files. Of the files under the new name it replaces only `replaced`,
/// which go to the trash first. Throws FileError, and then all but the trash is as it was.
void renameDesign(const Path& design, const Path& target, const std::vector<Path>& replaced);

}  // namespace zandor
