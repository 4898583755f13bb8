#include "stitchdisc/husqvarna/design.h"

namespace zandor::stitchdisc::husqvarna {

void requireRoomAfter(std::size_t count) {
    if (count >= kMostRecords)
        throw Failure(Result::DoesNotFit, "the design has too many records");
}

void Design::add(Action action, int dx, int dy) {
    const Step step{action, fitted<std::int16_t>(dx), fitted<std::int16_t>(dy)};
    if (action == Action::Stitch || action == Action::Jump) {
        steps.push_back(step);
        return;
    }
    if (dx != 0 || dy != 0)
        steps.push_back({Action::Jump, step.dx, step.dy});
    steps.push_back({action});
}

std::size_t Design::blockCount() const {
    return 1 + static_cast<std::size_t>(std::ranges::count(steps, Action::ColourChange, &Step::action));
}

std::uint8_t Design::colourOf(std::size_t block) const {
    return block < colours.size() ? colours[block] : static_cast<std::uint8_t>(block % kColourCount);
}

codecs::DstExtents Design::extents() const {
    codecs::DstExtents extents;
    Position at;
    for (const Step& step : steps) {
        at.advance(step);
        extents = {std::min(extents.minX, at.x), std::max(extents.maxX, at.x), std::min(extents.minY, at.y),
                   std::max(extents.maxY, at.y)};
    }
    return extents;
}

}  // namespace zandor::stitchdisc::husqvarna
