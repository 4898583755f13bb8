#pragma once

namespace zandor {

/// What can be told of a design without keeping it. Sizes are in tenths of a millimetre.
struct DesignMeasure {
    int width = 0;
    int height = 0;
    int blocks = 0;
    int stitches = 0;

    friend bool operator==(const DesignMeasure&, const DesignMeasure&) = default;
};

}  // namespace zandor
