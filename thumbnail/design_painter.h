#pragma once

#include <QImage>

#include "thumbnail/sewn_design.h"

namespace zandor::thumbnail {

enum class StitchLook { Lines, Thread };

/// Draws `blocks` of `design` into an opaque 32-bit image, at the scale and place at which the whole
/// design fills `area`. Thread is drawn as lines where it would be thinner than a pixel.
void paintBlocks(QImage& image, const QRect& area, const SewnDesign& design,
                 std::span<const SewnDesign::Block> blocks, StitchLook look);

}  // namespace zandor::thumbnail
