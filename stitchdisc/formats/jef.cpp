// Janome JEF: a header with two entries for each colour, then escaped pairs.

#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/escaped_pairs.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"

namespace zandor::stitchdisc {
namespace {

using codecs::kJefColourCountOffset;
using codecs::kJefColoursOffset;
using codecs::kPairEscape;

constexpr std::size_t kEntrySize = 4;
constexpr int kThreadKind = 13;

// The largest hoop, which takes the design upright or turned.
constexpr int kHoopWidth = 1400;
constexpr int kHoopHeight = 2000;

enum Hoop { kHoop110x110 = 0, kHoop50x50 = 1, kHoop140x200 = 2 };

void requireJefFit(int width, int height) {
    requireFit(std::max(width, height) <= kHoopHeight && std::min(width, height) <= kHoopWidth,
               "the design is larger than the largest JEF hoop");
}

Hoop hoopFor(const DesignHeader& design) {
    const int size = std::max(design.width, design.height);
    const int reach = std::max(design.reachX, design.reachY);
    if (size < 500 && reach <= 250)
        return kHoop50x50;
    return size > 500 && size < 1100 && reach <= 550 ? kHoop110x110 : kHoop140x200;
}

std::uint32_t ReadJefStart(const ByteReader& in) {
    return in.numberAt<std::uint32_t>(0);
}

class JefDecoder final : public Decoder {
public:
    explicit JefDecoder(const Source& source) : Decoder(source) { in_.seek(ReadJefStart(in_)); }

    ReadResult read(StitchMove& move) override { return readEscapedPair<codecs::jefEscapeKind>(in_, move); }

    std::vector<Rgb> colours(int /*count*/) const override {
        const std::size_t count = in_.numberAt<std::uint16_t>(kJefColourCountOffset);
        return BuildJanomePalette().threadsAt(in_.bytesAt(kJefColoursOffset, count * kEntrySize), kEntrySize);
    }
};

class JefEncoder final : public Encoder {
public:
    explicit JefEncoder(const Destination& destination)
        : Encoder(destination), colourRoom_(destination.header.colourCount) {}

    PassPlan begin() override {
        const DesignHeader& design = destination_.header;
        requireJefFit(design.width, design.height);
        out_.seek(0);
        out_.fill(headerSize(), 0);
        out_.put(kPairEscape, codecs::kJefJump, 0, 0);
        extraPairs_ = 2;
        return {.turn = design.width > kHoopWidth ? PassPlan::Turn::Anticlockwise : PassPlan::Turn::None};
    }

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        // A trim's own move goes nowhere, and is left out.
        if (move.mark == Mark::Trim && !move.moves()) {
            --extraPairs_;
        } else if (move.state == MoveState::Jump) {
            out_.put(kPairEscape, codecs::kJefJump, move.dx, move.dy);
            ++extraPairs_;
        } else if (move.state == MoveState::ColourChange) {
            writeColourChange(move);
        } else {
            out_.put(move.dx, move.dy);
        }
    }

    void finish(const ConversionState& state) override {
        requireJefFit(state.plotExtents.width(), state.plotExtents.height());
        out_.put(kPairEscape, codecs::kJefEnd);
        if (state.colourNumber <= colourRoom_) {
            out_.patch(0, header(state));
            return;
        }
        // The source's header named too few colours, and the table would run into the stitches.
        colourRoom_ = state.colourNumber;
        requireFit(++passCount_ == 2, "the source keeps changing");
    }

    int passCount() const override { return passCount_; }

private:
    std::size_t headerSize() const { return kJefColoursOffset + 2 * kEntrySize * colourRoom_; }

    // A pair before the change would be sewn in the old colour. Machines' own files change where the
    // needle stands and jump to the next colour's first stitch, so the change's move is a jump here too.
    void writeColourChange(const StitchMove& move) {
        out_.put(kPairEscape, codecs::kPairColourChange, 0, 0);
        ++extraPairs_;
        if (move.moves()) {
            out_.put(kPairEscape, codecs::kJefJump, move.dx, move.dy);
            extraPairs_ += 2;
        }
    }

    HeaderBuilder header(const ConversionState& state) const {
        const Extents& extents = state.plotExtents;
        const int pairs = state.recordCount - state.startRecords + extraPairs_;
        HeaderBuilder header(headerSize());
        header.longs(0, {static_cast<std::int64_t>(headerSize()), 10})
            .text(8, "20020207223337")
            .longs(kJefColourCountOffset, {state.colourNumber, pairs, hoopFor(destination_.header)})
            .longs(36, {-extents.left, -extents.top, extents.right, extents.bottom})
            .copy(52, Bytes(32, 0xFF))
            .longs(84, {303, 680, 103, 480, 303, 680, 103, 480});
        const Bytes indexes = ColourIndexString(destination_, BuildJanomePalette(), state.colourNumber);
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            header.longs(kJefColoursOffset + i * kEntrySize, {indexes[i]})
                .longs(kJefColoursOffset + (indexes.size() + i) * kEntrySize, {kThreadKind});
        }
        return header;
    }

    int colourRoom_;
    int passCount_ = 1;
    int extraPairs_ = 0;  // beyond one for each read step
};

}  // namespace

const Codec kJefCodec = codecOf<JefDecoder, JefEncoder>();

}  // namespace zandor::stitchdisc
