#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codecs/bytes.h"

// The ".tfc" side file: a table of thread names, with a column for each colour block of a design.
namespace zandor {

inline constexpr std::string_view kThreadNamesExtension = ".tfc";

/// Rows of UTF-8 cells, all equally long. The first row is the header.
using ThreadNames = std::vector<std::vector<std::string>>;

/// The header "Nome", "1", "2" and so on, and one empty row.
ThreadNames blankThreadNames(int blocks);

/// Empty for a file without one whole row, or of a shape that no design's table has.
ThreadNames decodeThreadNames(ByteView bytes);

Bytes encodeThreadNames(const ThreadNames& table);

}  // namespace zandor
