#pragma once

#include <cstdint>
#include <vector>

#include "codecs/bytes.h"

namespace zandor::test {

/// Builds a design move by move and writes it as a machine file. Positions are absolute, in tenths
/// of a millimetre from the start point, with y pointing down.
class DesignBuilder {
public:
    enum class Kind { Stitch, Jump, ColourChange };

    struct Record {
        Kind kind;
        int dx;
        int dy;
    };

    /// A way too long for one record is covered by jumps first.
    DesignBuilder& stitchTo(int x, int y);
    DesignBuilder& jumpTo(int x, int y);
    DesignBuilder& changeColour();

    const std::vector<Record>& records() const { return records_; }

    Bytes dst() const;
    /// `positions` are the blocks' places in the Brother palette; those left out are 1, 2, 3 and so on.
    Bytes pes(const std::vector<std::uint8_t>& positions = {}) const;
    /// `threads` are the blocks' indexes in the Janome palette; those left out are 1, 2, 3 and so on.
    Bytes jef(const std::vector<std::uint8_t>& threads = {}) const;
    Bytes exp() const;

private:
    void appendPairs(Bytes& bytes, std::uint8_t jumpCode) const;
    void moveTo(Kind kind, int x, int y);

    std::vector<Record> records_;
    int blocks_ = 1;
    int x_ = 0;
    int y_ = 0;
    int left_ = 0;
    int right_ = 0;
    int top_ = 0;
    int bottom_ = 0;
};

struct DesignShape {
    int stitches = 1000;  ///< at least two a block
    int blocks = 1;
    int width = 500;
    int height = 400;
    unsigned seed = 1;
};

/// A design of exactly that shape, centred on its start point and sewn in stitches of usual length.
DesignBuilder designOf(const DesignShape& shape);

}  // namespace zandor::test
