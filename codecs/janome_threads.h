#pragma once

#include <optional>
#include <span>

#include "codecs/colour.h"

namespace zandor::codecs {

/// The 78 threads of the Janome palette, which ".jef" and ".sew" files number from 1.
std::span<const Rgb> janomeThreads();

/// The thread that a file names; nothing when the palette has no such index.
std::optional<Rgb> janomeThreadAt(std::int64_t index);

}  // namespace zandor::codecs
