#pragma once

#include <vector>

#include "codecs/colour.h"

namespace zandor {

/// What the viewer knows of a design that loaded. Sizes are in tenths of a millimetre.
struct DesignFacts {
    struct Block {
        Rgb colour;
        int stitches = 0;
    };

    int stitches = 0;
    int width = 0;
    int height = 0;
    std::vector<Block> blocks;  ///< in sewing order; at least one

    int BlockCount() const { return static_cast<int>(blocks.size()); }

    /// The number of distinct colours.
    int Cor() const;
};

}  // namespace zandor
