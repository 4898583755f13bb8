#pragma once

#include <span>
#include <string_view>

#include "codecs/colour.h"

namespace zandor::codecs {

/// One thread of the Brother machine palette. The texts are UTF-8.
struct BrotherThread {
    std::string_view english;
    std::string_view portuguese;
    Rgb colour;
    int position;           ///< the machine's own number for it, 1 to 65
    std::string_view code;  ///< the Lumina thread code, where one is known
};

/// The 65 threads, in the order in which the swatches show them.
std::span<const BrotherThread> brotherThreads();

/// Null when no thread has that position.
const BrotherThread* brotherThreadAt(int position);

}  // namespace zandor::codecs
