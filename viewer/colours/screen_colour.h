#pragma once

#include <QColor>

#include "codecs/colour.h"

namespace zandor {

inline QColor toColour(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

/// The colour of text that can be read on `ground`.
inline QColor inkOn(Rgb ground) {
    constexpr int kDarkestForBlackInk = 90;
    return qGray(ground.red, ground.green, ground.blue) < kDarkestForBlackInk ? Qt::white : Qt::black;
}

}  // namespace zandor
