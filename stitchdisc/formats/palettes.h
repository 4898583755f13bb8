#pragma once

#include <span>
#include <vector>

#include "codecs/bytes.h"
#include "codecs/colour.h"

namespace zandor::stitchdisc {

/// A maker's threads, with the indexes that its files give them.
struct Palette {
    std::span<const Rgb> threads;
    int firstIndex;
    int standInIndex;  ///< for an index that the palette lacks

    Rgb threadAt(int index) const;

    /// The threads of a file's colour list, in which each entry begins with an index byte.
    std::vector<Rgb> threadsAt(ByteView entries, std::size_t entrySize) const;

    /// By the sum of the components' differences. Of two equally near threads the first wins.
    std::uint8_t nearestIndex(Rgb colour) const;
};

Palette BuildPecPalette();
/// The PEC threads that PEC files may name. Readers show the palette's last thirty as unknown.
Palette BuildPecMachinePalette();
Palette BuildJanomePalette();
Palette BuildPcmPalette();

}  // namespace zandor::stitchdisc
