#pragma once

#include <vector>

#include "stitchdisc/formats/codec.h"

namespace zandor::stitchdisc {

struct PesHoop {
    enum class Size { Small, Medium, Large };  // 100 by 100, 130 by 180, and 160 by 260 mm or more

    Size hoopCode = Size::Large;
    bool landscape = false;  ///< the design lies across the hoop
};

/// Writes the first half of a PES file, which editors read: the header, and blocks of absolute points.
class PesSectionWriter {
public:
    /// Writes the header. `colourIndices` has the PEC thread of every colour that the file keeps.
    PesSectionWriter(ByteWriter& out, PesHoop hoop, Bytes colourIndices);

    void WritePesRecord(const StitchMove& move, const ConversionState& state);

    /// Leaves the stream where the PEC section begins.
    void FinishPesSection(const Extents& extents);

private:
    enum BlockKind { kStitchBlock = 0, kJumpBlock = 1 };

    void WritePesHeader(PesHoop hoop);
    void beginBlock(BlockKind kind);
    void endBlock();
    void writePoint(Point point);

    ByteWriter& out_;
    const Bytes colourIndices_;
    std::uint64_t objectOffset_ = 0;
    std::vector<int> blockStarts_ = {0};  ///< the block in which each colour starts
    int blockCount_ = 0;
    int blockPoints_ = 0;
    std::uint64_t blockCountPos_ = 0;
    Point lastPoint_;
};

}  // namespace zandor::stitchdisc
