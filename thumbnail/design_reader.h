#pragma once

#include <optional>

#include "platform/files.h"
#include "thumbnail/sewn_design.h"

namespace zandor::thumbnail {

enum class Format { Dst, Pes, Jef, Exp };

/// By the extension, in any letter case.
std::optional<Format> formatOf(const Path& file);

/// Whether the format leaves its colours to an ".rgb" side file.
constexpr bool takesSideFile(Format format) {
    return format == Format::Dst || format == Format::Exp;
}

// Both read a damaged file as far as it goes, and believe no count or size in its header. They
// answer nothing for a file without a stitch, or with more than any machine could sew.
std::optional<DesignMeasure> measureDesign(Format format, ByteView file);
std::optional<SewnDesign> readDesign(Format format, ByteView file);

}  // namespace zandor::thumbnail
