#include <array>

#include "stitchdisc/husqvarna/formats.h"
#include "stitchdisc/husqvarna/shv_preview.h"
#include "stitchdisc/husqvarna/threads.h"

// A notice, a name, a preview, a record a colour, and the colours' blocks of byte pairs. Numbers are
// big-endian and y points down.
namespace zandor::stitchdisc::husqvarna {
namespace {

constexpr std::string_view kNotice =
    "Embroidery disk created using software licensed from Viking Sewing Machines AB, Sweden";
constexpr std::size_t kLongestName = 16;
constexpr std::array<std::uint8_t, 3> kWidePreviewMark = {0xFF, 0xFF, 0x01};
constexpr std::size_t kPreviewHeaderSize = 6;
constexpr std::array<std::uint8_t, 6> kConstant = {0xC4, 0x28, 0x00, 0x30, 0x00, 0x00};  // meaning unknown
constexpr std::size_t kExtentsAndTotalSize = 12;
constexpr std::size_t kColourRecordGap = 5;  // meaning unknown
constexpr std::size_t kBlockStartSize = 4;

constexpr std::int64_t kPairSize = 2;
constexpr int kLongestStitch = 127;
constexpr std::uint8_t kEscape = 0x80;
constexpr std::uint8_t kOpenJump = 0x01;
constexpr std::uint8_t kCloseJump = 0x02;
constexpr std::uint8_t kTrim = 0x03;

/// Takes `count` bytes off the front of `rest`.
ByteView take(ByteView& rest, std::size_t count) {
    if (count > rest.size())
        throw Failure(Result::Damaged, "the file is cut off");
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

template <std::integral Number>
Number take(ByteView& rest) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : take(rest, sizeof(Number)))
        value = value << 8 | byte;
    return static_cast<Number>(value);
}

template <std::integral Number>
void put(Bytes& bytes, std::integral auto value) {
    appendLittleEndian<Number>(bytes, fitted<Number>(value));
    std::reverse(bytes.end() - sizeof(Number), bytes.end());
}

void skipPreview(ByteView& rest) {
    const ByteView header = take(rest, kPreviewHeaderSize);
    if (std::ranges::equal(header.first(kWidePreviewMark.size()), kWidePreviewMark))
        throw Failure(Result::UnknownFormat, "the form with a wide preview is not supported");
    take(rest, header[0] * previewRowSize(header[1]));
}

/// Some programs miscount the first block by a pair or two, and only that one.
void mendFirstSize(std::vector<std::int64_t>& sizes, std::int64_t pairsPresent) {
    constexpr std::int64_t kGreatestMiscount = 2;
    std::int64_t surplus = pairsPresent;
    for (const std::int64_t size : sizes)
        surplus -= size;
    if (std::abs(surplus) <= kGreatestMiscount && sizes.front() + surplus >= 0)
        sizes.front() += surplus;
}

class BlockReader {
public:
    explicit BlockReader(Design& design) : design_(design) {}

    void read(ByteView block) {
        while (!block.empty()) {
            const ByteView pair = take(block, kPairSize);
            if (pair[0] == kEscape)
                readEscape(pair[1], block);
            else
                move(static_cast<std::int8_t>(pair[0]), static_cast<std::int8_t>(pair[1]));
        }
    }

private:
    void readEscape(std::uint8_t code, ByteView& block) {
        if (code == kOpenJump) {
            jumping_ = true;
            const int dx = take<std::int16_t>(block);
            move(dx, take<std::int16_t>(block));
        } else if (code == kCloseJump) {
            jumping_ = false;
        } else if (code == kTrim) {
            design_.add(Action::Trim);
        } else {
            throw Failure(Result::Damaged, "an escape code is of no known kind");
        }
    }

    void move(int dx, int down) {
        if (!jumping_ || dx != 0 || down != 0)
            design_.add(jumping_ ? Action::Jump : Action::Stitch, dx, -down);
    }

    Design& design_;
    bool jumping_ = false;
};

/// Writes the colour records and their blocks. A run of jumps becomes one, as a machine may sew
/// wherever a jump lands.
class BlockWriter {
public:
    explicit BlockWriter(const Design& design) : design_(design) {
        for (const Step& step : design.steps)
            splitStep(step, step.action == Action::Stitch ? kLongestStitch : kAnyLength,
                      [this](const Step& piece) { write(piece); });
        endBlock();
    }

    const Bytes& records() const { return records_; }
    const Bytes& pairs() const { return pairs_; }

private:
    static constexpr int kAnyLength = 1 << 16;

    void write(const Step& step) {
        if (step.action == Action::Stitch)
            stitch(step);
        else if (step.action == Action::Trim)
            escape(kTrim);
        else if (step.action == Action::ColourChange)
            endBlock();
        wanted_.advance(step);
    }

    void stitch(const Step& step) {
        if (reached_ != wanted_)
            jumpTo(wanted_);
        put<std::int8_t>(pairs_, step.dx);
        put<std::int8_t>(pairs_, -step.dy);
        reached_.advance(step);
    }

    void jumpTo(Position to) {
        escape(kOpenJump);
        put<std::int16_t>(pairs_, to.x - reached_.x);
        put<std::int16_t>(pairs_, reached_.y - to.y);
        escape(kCloseJump);
        reached_ = to;
    }

    void escape(std::uint8_t code) { append(pairs_, std::array{kEscape, code}); }

    // Some other programs start reading one pair early, and take each block's last pair for the next
    // one's first. That does no harm when every block ends in a jump that goes nowhere. The change
    // stays where the design has it: a jump before it would move the needle away from the block's
    // last stitch before the thread is changed.
    void endBlock() {
        jumpTo(wanted_);

        put<std::uint32_t>(records_, (pairs_.size() - blockOffset_) / kPairSize);
        records_.push_back(shvIndexOf(design_.colourOf(block_++)));
        records_.resize(records_.size() + kColourRecordGap);
        put<std::int16_t>(records_, blockStart_.x);
        put<std::int16_t>(records_, -blockStart_.y);
        blockOffset_ = pairs_.size();
        blockStart_ = reached_;
    }

    const Design& design_;
    Bytes records_;
    Bytes pairs_;
    Position wanted_;   ///< where the design's steps have led
    Position reached_;  ///< where the pairs written have led
    std::size_t block_ = 0;
    std::size_t blockOffset_ = 0;
    Position blockStart_;
};

}  // namespace

Design decodeShv(ByteView file) {
    // The notice, the extents and the total are wrong in too many files to be checked.
    take(file, kNotice.size());
    take(file, take<std::uint8_t>(file));
    skipPreview(file);
    std::vector<std::int64_t> sizes(take<std::uint8_t>(file));
    if (sizes.empty())
        throw Failure(Result::Damaged, "the file has no colour block");
    take(file, kConstant.size() + kExtentsAndTotalSize);

    Design design;
    for (std::int64_t& size : sizes) {
        size = take<std::uint32_t>(file);
        design.colours.push_back(husIndexOf(take<std::uint8_t>(file)));
        take(file, kColourRecordGap + kBlockStartSize);
    }
    mendFirstSize(sizes, std::ssize(file) / kPairSize);

    BlockReader reader(design);
    for (std::size_t block = 0; block < sizes.size(); ++block) {
        if (block > 0)
            design.add(Action::ColourChange);
        reader.read(take(file, static_cast<std::size_t>(sizes[block] * kPairSize)));
    }
    return design;
}

Bytes encodeShv(const Design& design, std::string_view name) {
    const std::string shortName = codecs::printableAscii(name).substr(0, kLongestName);
    const codecs::DstExtents extents = design.extents();
    const BlockWriter blocks(design);

    Bytes file(kNotice.begin(), kNotice.end());
    put<std::uint8_t>(file, shortName.size());
    append(file, asBytes(shortName));
    append(file, shvPreview(design));
    put<std::uint8_t>(file, design.blockCount());
    append(file, kConstant);
    for (const std::int64_t extent : {extents.maxX, -extents.minY, extents.minX, -extents.maxY})
        put<std::int16_t>(file, extent);
    put<std::uint32_t>(file, blocks.pairs().size() / kPairSize);
    append(file, blocks.records());
    append(file, blocks.pairs());
    return file;
}

}  // namespace zandor::stitchdisc::husqvarna
