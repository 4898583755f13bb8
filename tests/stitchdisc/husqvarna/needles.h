#pragma once

#include <vector>

#include "stitchdisc/husqvarna/design.h"

namespace zandor::stitchdisc::husqvarna {

/// Where the needle goes down, block by block: what every conversion must keep.
inline std::vector<std::vector<Position>> needlesOf(const Design& design) {
    std::vector<std::vector<Position>> blocks(1);
    Position at;
    for (const Step& step : design.steps) {
        at.advance(step);
        if (step.action == Action::Stitch)
            blocks.back().push_back(at);
        else if (step.action == Action::ColourChange)
            blocks.emplace_back();
    }
    return blocks;
}

}  // namespace zandor::stitchdisc::husqvarna
