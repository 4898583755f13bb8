#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "codecs/colour.h"
#include "thumbnail/design_measure.h"

namespace zandor::thumbnail {

/// Where a design's needle goes down, without its jumps. In tenths of a millimetre, y pointing down.
struct SewnDesign {
    /// From one needle position to the next. Half the size of a position, so the cache holds more.
    struct Step {
        std::int16_t dx;
        std::int16_t dy;
    };

    /// Stitches with no jump between them. The first lies at (x, y) and has a step of zero.
    struct Run {
        int x;
        int y;
        int firstStep;
        int stitches;
    };

    struct Block {
        int firstRun = 0;
        int runs = 0;
        int stitches = 0;
        Rgb colour;  ///< the file's own, or else the default for the block's place
    };

    std::span<const Run> runsOf(const Block& block) const {
        return std::span(runs).subspan(block.firstRun, block.runs);
    }

    std::span<const Step> stepsOf(const Run& run) const {
        return std::span(steps.get(), stepCapacity).subspan(run.firstStep, run.stitches);
    }

    DesignMeasure measure;
    int left = 0;
    int top = 0;
    std::vector<Block> blocks;
    std::vector<Run> runs;
    std::unique_ptr<Step[]> steps;  ///< one a stitch; not a vector, which would first clear them all
    std::size_t stepCapacity = 0;
};

}  // namespace zandor::thumbnail
