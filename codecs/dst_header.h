#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "codecs/bytes.h"

// The 512-byte header that DST shares with DSB, DSZ, KSM, QEP and QCD: nine lines of text, the two
// centre offsets near its end, and spaces everywhere else.
namespace zandor::codecs {

/// The outermost positions, counted from the start point, with y pointing up.
struct DstExtents {
    std::int64_t minX = 0;
    std::int64_t maxX = 0;
    std::int64_t minY = 0;
    std::int64_t maxY = 0;
};

struct DstHeader {
    /// As printableAscii() gives it: its first 16 characters in a machine's file, else its first 8.
    std::string name;
    std::string kind;  ///< see dstHeaderKind(); not in a machine's file
    /// A file for machines, which show the label as the design's name and read the lines after AY.
    bool forMachines = false;
    std::int64_t recordCount = 0;
    std::int64_t colourCount = 1;
    DstExtents extents;
    std::int64_t lastX = 0;
    std::int64_t lastY = 0;  ///< y points up
    /// What the centre offsets are worked out from, where that is not `extents`.
    std::optional<DstExtents> centredOn;
};

/// A name as machines can show it: '_' stands for every character but printable ASCII.
std::string printableAscii(std::string_view utf8);

/// The three letters after "DSC.", which follow from the last character of the destination's path.
std::string dstHeaderKind(std::string_view destination);

/// False when a number is wider than its field.
bool fitsDstHeader(const DstHeader& header);

/// All 512 bytes. A number wider than its field keeps its last digits.
Bytes encodeDstHeader(const DstHeader& header);

}  // namespace zandor::codecs
