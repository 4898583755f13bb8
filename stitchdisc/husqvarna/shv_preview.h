#pragma once

#include "codecs/bytes.h"
#include "stitchdisc/husqvarna/design.h"

namespace zandor::stitchdisc::husqvarna {

/// Pixels are half a byte each, and every row starts on a whole byte.
constexpr std::size_t previewRowSize(std::size_t pixels) {
    return (pixels + 1) / 2;
}

/// The picture that the machine shows for an SHV file, with its size and centre before it. It lies on
/// its side: the first row is the design's left edge, and each row starts at the bottom.
Bytes shvPreview(const Design& design);

}  // namespace zandor::stitchdisc::husqvarna
