#include "tests/support/design_builder.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "codecs/dst_record.h"
#include "codecs/pair_record.h"
#include "codecs/pec_record.h"

namespace zandor::test {
namespace {

using namespace codecs;

void appendPecAxis(Bytes& bytes, int move, bool jump) {
    if (!jump && move >= -63 && move <= 62) {
        bytes.push_back(move & 0x7F);
        return;
    }
    bytes.push_back((jump ? 0x90 : 0x80) | (move >> 8 & 0x0F));
    bytes.push_back(move & 0xFF);
}

}  // namespace

DesignBuilder& DesignBuilder::stitchTo(int x, int y) {
    moveTo(Kind::Stitch, x, y);
    return *this;
}

DesignBuilder& DesignBuilder::jumpTo(int x, int y) {
    moveTo(Kind::Jump, x, y);
    return *this;
}

DesignBuilder& DesignBuilder::changeColour() {
    records_.push_back({Kind::ColourChange, 0, 0});
    ++blocks_;
    return *this;
}

void DesignBuilder::moveTo(Kind kind, int x, int y) {
    do {
        const int dx = std::clamp(x - x_, -kDstLongestMove, kDstLongestMove);
        const int dy = std::clamp(y - y_, -kDstLongestMove, kDstLongestMove);
        x_ += dx;
        y_ += dy;
        records_.push_back({x_ == x && y_ == y ? kind : Kind::Jump, dx, dy});
    } while (x_ != x || y_ != y);
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
}

Bytes DesignBuilder::dst() const {
    char header[kDstHeaderSize];
    const int length =
        std::snprintf(header, sizeof header,
                      "LA:%-16s\rST:%7zu\rCO:%3d\r+X:%5d\r-X:%5d\r+Y:%5d\r-Y:%5d\rAX:%+6d\rAY:%+6d\r"
                      "MX:+    0\rMY:+    0\rPD:******\r\x1A",
                      "teste", records_.size(), blocks_ - 1, right_, -left_, -top_, bottom_, x_, -y_);
    Bytes bytes(header, header + length);
    bytes.resize(kDstHeaderSize, ' ');
    for (const auto& [kind, dx, dy] : records_) {
        constexpr DstKind kKinds[] = {DstKind::Stitch, DstKind::Jump, DstKind::ColourChange};
        append(bytes, EncodeDstRecord(kKinds[static_cast<int>(kind)], dx, -dy));
    }
    append(bytes, kDstEndRecord);
    return bytes;
}

Bytes DesignBuilder::pes(const std::vector<std::uint8_t>& positions) const {
    constexpr std::size_t kPecStart = 22;
    Bytes bytes(kPecStart + kPecStitchesOffset);
    std::ranges::copy(std::string_view("#PES0001"), bytes.begin());
    writeLittleEndian<std::uint32_t>(bytes, kPesPecOffsetField, kPecStart);

    constexpr std::size_t kColours = kPecStart + kPecColourCountOffset;
    bytes[kColours] = blocks_ - 1;
    for (std::size_t block = 0; block < static_cast<std::size_t>(blocks_); ++block)
        bytes.at(kColours + 1 + block) = block < positions.size() ? positions[block] : block + 1;

    for (const auto& [kind, dx, dy] : records_) {
        if (kind == Kind::ColourChange) {
            append(bytes, asBytes("\xFE\xB0\x02"));
        } else {
            appendPecAxis(bytes, dx, kind == Kind::Jump);
            appendPecAxis(bytes, dy, kind == Kind::Jump);
        }
    }
    // Some readers stop at the end code, and others where the stitch header says that the pictures begin.
    constexpr std::size_t kStitchHeader = kPecStart + 512;
    bytes.push_back(0xFF);
    writeLittleEndian<std::uint32_t>(bytes, kStitchHeader + 2, bytes.size() - kStitchHeader);
    bytes.push_back(0x00);
    return bytes;
}

Bytes DesignBuilder::jef(const std::vector<std::uint8_t>& threads) const {
    constexpr std::uint32_t kThreadKind = 13;
    const auto blocks = static_cast<std::size_t>(blocks_);
    Bytes bytes(kJefColoursOffset);
    writeLittleEndian<std::uint32_t>(bytes, kJefColourCountOffset, blocks);
    for (std::size_t block = 0; block < blocks; ++block)
        appendLittleEndian<std::uint32_t>(bytes, block < threads.size() ? threads[block] : block + 1);
    for (std::size_t block = 0; block < blocks; ++block)
        appendLittleEndian<std::uint32_t>(bytes, kThreadKind);
    writeLittleEndian<std::uint32_t>(bytes, 0, bytes.size());
    appendPairs(bytes, kJefJump);
    append(bytes, Bytes{kPairEscape, kJefEnd});
    return bytes;
}

Bytes DesignBuilder::exp() const {
    Bytes bytes;
    appendPairs(bytes, kExpJump);
    return bytes;
}

void DesignBuilder::appendPairs(Bytes& bytes, std::uint8_t jumpCode) const {
    for (const auto& [kind, dx, dy] : records_) {
        if (kind != Kind::Stitch)
            append(bytes, Bytes{kPairEscape, kind == Kind::Jump ? jumpCode : kPairColourChange});
        bytes.push_back(dx & 0xFF);
        bytes.push_back(-dy & 0xFF);
    }
}

DesignBuilder designOf(const DesignShape& shape) {
    const int left = -shape.width / 2;
    const int top = -shape.height / 2;
    const int right = left + shape.width;
    const int bottom = top + shape.height;

    // The first two stitches take opposite corners; the rest wander between them.
    DesignBuilder design;
    design.jumpTo(left, top).stitchTo(left, top).jumpTo(right, bottom).stitchTo(right, bottom);
    std::minstd_rand random(shape.seed);
    const auto step = [&random] { return static_cast<int>(random() % 81) - 40; };
    const auto blockOf = [&shape](std::int64_t stitch) { return stitch * shape.blocks / shape.stitches; };
    int x = right;
    int y = bottom;
    for (int stitch = 2; stitch < shape.stitches; ++stitch) {
        if (blockOf(stitch) != blockOf(stitch - 1))
            design.changeColour();
        x = std::clamp(x + step(), left, right);
        y = std::clamp(y + step(), top, bottom);
        design.stitchTo(x, y);
    }
    return design;
}

}  // namespace zandor::test
