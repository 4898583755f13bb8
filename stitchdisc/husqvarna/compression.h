#pragma once

#include "codecs/bytes.h"

// The compression of a HUS file's streams: literals and matches with earlier bytes, Huffman-coded in
// blocks that each bring their own tables.
namespace zandor::stitchdisc::husqvarna {

/// What one byte expands to when each of its bits is a longest match. Only a block of one symbol, which
/// takes no bits at all, can beat that, and compress() writes none.
inline constexpr std::size_t kGreatestExpansion = 8 * 256;

Bytes compress(ByteView data);

/// Throws Failure unless `stream` is sound and holds exactly `size` bytes.
Bytes expand(ByteView stream, std::size_t size);

}  // namespace zandor::stitchdisc::husqvarna
