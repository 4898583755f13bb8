#pragma once

#include <QSize>

#include "viewer/model/design_facts.h"

namespace zandor {

struct ScaledDesign {
    double scale = 1;  ///< 1 is the design's real size, at 3.78 pixels a millimetre
    QSize pixels;      ///< never empty
};

/// The design at its real size, or reduced in steps of a tenth when `box` is too small for that.
/// The scale is rounded to two decimals before it is cut, so the result can pass the box by a hair.
ScaledDesign scaleToFit(const DesignFacts& design, QSize box);

}  // namespace zandor
