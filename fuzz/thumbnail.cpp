#include <cstdlib>

#include "thumbnail/design_painter.h"
#include "thumbnail/design_reader.h"

using namespace zandor::thumbnail;

// Whatever the bytes, measuring agrees with reading, the blocks hold every stitch, and both pens stay
// inside the picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto design = readDesign(Format::FORMAT, {data, size});
    if (measureDesign(Format::FORMAT, {data, size}) !=
        (design ? std::optional(design->measure) : std::nullopt))
        std::abort();
    if (!design)
        return 0;

    int stitches = 0;
    for (const SewnDesign::Block& block : design->blocks)
        stitches += block.stitches;
    if (stitches != design->measure.stitches || std::ssize(design->blocks) != design->measure.blocks)
        std::abort();

    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const StitchLook look : {StitchLook::Lines, StitchLook::Thread})
        paintBlocks(image, image.rect(), *design, design->blocks, look);
    return 0;
}
