#pragma once

#include <cstddef>
#include <cstdint>

namespace zandor::stitchdisc {

/// The most threads that the interchange file's table holds.
inline constexpr std::size_t kQepColourRoom = 128;

/// What the x field of an interchange control record says.
enum QepControl : std::int16_t {
    kQepFirstCndControl = 1,
    kQepSecondCndControl = 2,
    kQepTrim = 9,
    kQepEndMark = 10,
    kQepStop = 11,
    kQepFirstNeedle = 12,
    kQepLastNeedle = 62,
};

}  // namespace zandor::stitchdisc
