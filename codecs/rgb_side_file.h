#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "codecs/bytes.h"
#include "codecs/colour.h"

// The side file that gives thread colours to a design whose format has none: one four-byte colour
// value a colour block, without a header.
namespace zandor::codecs {

inline constexpr std::string_view kRgbExtension = ".rgb";

/// Bytes after the last whole record are ignored.
std::vector<Rgb> decodeRgbSideFile(ByteView bytes);

Bytes encodeRgbSideFile(std::span<const Rgb> colours);

}  // namespace zandor::codecs
