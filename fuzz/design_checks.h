#pragma once

#include <cstdlib>

#include "design/drawing.h"

namespace zandor {

/// Aborts when a list is out of proportion to the file, and draws whatever was read as a view would.
inline void checkAndDraw(const DesignRecords& records, std::size_t fileSize) {
    if (records.EmbStitches.capacity() > fileSize || records.EmbParts.size() > fileSize ||
        records.EmbColours.size() > fileSize)
        std::abort();
    const Drawing drawing(records);
    if (const int side = std::max(drawing.size().width(), drawing.size().height()); side > 0)
        drawing.DrawStitches(StitchLines::StitchLineThreadFade, 64.0 / side);
}

}  // namespace zandor
