// Janome SEW: a 7544-byte header, most of it pictures, then the records of JEF.

#include <cmath>
#include <utility>

#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/escaped_pairs.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/thumbnail_canvas.h"

namespace zandor::stitchdisc {
namespace {

using codecs::kPairEscape;

constexpr std::size_t kHeaderSize = 7544;
constexpr std::size_t kColoursOffset = 2;
constexpr std::size_t kRecordCountsOffset = 50;
constexpr std::size_t kEntrySize = 2;
constexpr int kMostColours = 12;

// The hoop, which takes the design upright or turned.
constexpr int kHoopWidth = 1250;
constexpr int kHoopHeight = 900;

/// Where the machine's needle rests, seen from the design's start point.
constexpr Point kRest = {-170, -97};

void requireSewFit(int width, int height) {
    requireFit(width <= kHoopWidth && height <= kHoopHeight, "the design is larger than the SEW hoop");
}

/// The pictures of the whole design and of each colour, in the sizes that the machine shows.
class SewThumbnails {
public:
    /// Fits what is drawn into the pictures, with its middle in theirs.
    void place(const Extents& drawn) {
        scale_ = std::min(static_cast<double>(kWidth - 1) / std::max(drawn.width(), 1),
                          static_cast<double>(kHeight - 1) / std::max(drawn.height(), 1));
        corner_ = {drawn.left, drawn.top};
        margin_ = {marginBeside(kWidth, drawn.width()), marginBeside(kHeight, drawn.height())};
    }

    /// A line from the last position, or with `penOnly` none.
    void draw(Point position, bool penOnly) {
        const Point pixel = {static_cast<int>((position.x - corner_.x) * scale_) + margin_.x,
                             static_cast<int>((position.y - corner_.y) * scale_) + margin_.y};
        if (penOnly)
            picThumbnail_.moveTo(pixel);
        else
            picThumbnail_.DrawThumbnailStep(pixel);
    }

    /// Adds what was drawn since the last call to the pictures of that colour and of the whole design.
    void finishColour(int number, HeaderBuilder& header) {
        add(kOverview, 0, header);
        add(kIcons, number - 1, header);
        add(kPreviews, 0, header);
        add(kPreviews, number, header);
        add(kFullPicture, 0, header);
        picThumbnail_.clear();
    }

private:
    /// A row of pictures of one size. Each is its bytes a row, its rows, and its pixels.
    struct Block {
        std::size_t offset;
        int width;
        int height;
    };

    static constexpr int kWidth = 128;
    static constexpr int kHeight = 90;
    static constexpr Point kMiddle = {kWidth / 2, kHeight / 2};
    static constexpr Block kOverview = {74, 48, 32};
    static constexpr Block kIcons = {268, 24, 22};
    static constexpr Block kPreviews = {1084, 64, 48};
    static constexpr Block kFullPicture = {6102, kWidth, kHeight};

    void add(const Block& block, int entry, HeaderBuilder& header) const {
        Bytes pixels =
            picThumbnail_.SampleThumbnail(block.width, block.height, ThumbnailCanvas::BitOrder::LeftmostHigh);
        const std::size_t offset = block.offset + entry * (2 + pixels.size());
        const ByteView before = ByteView(header).subspan(offset + 2);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] |= before[i];
        header.bytes(offset, {block.width / 8, block.height}).copy(offset + 2, pixels);
    }

    int marginBeside(int side, int size) const {
        return static_cast<int>(std::lrint((side - 1 - size * scale_) / 2));
    }

    double scale_ = 1;
    Point corner_;
    Point margin_;
    ThumbnailCanvas picThumbnail_{kWidth, kHeight, kMiddle};
};

class SewDecoder final : public Decoder {
public:
    explicit SewDecoder(const Source& source) : Decoder(source) { SeekSewData(); }

    ReadResult read(StitchMove& move) override {
        const ReadResult result = readEscapedPair<codecs::jefEscapeKind>(in_, move);
        if (std::exchange(sewFirstMovePending_, false)) {
            move.dx += kRest.x;
            move.dy -= kRest.y;
        }
        return result;
    }

    std::vector<Rgb> colours(int /*count*/) const override {
        const std::size_t count = in_.numberAt<std::uint8_t>(0);
        return BuildJanomePalette().threadsAt(in_.bytesAt(kColoursOffset, count * kEntrySize), kEntrySize);
    }

private:
    void SeekSewData() { in_.seek(kHeaderSize); }

    bool sewFirstMovePending_ = true;
};

class SewEncoder final : public Encoder {
public:
    using Encoder::Encoder;

    /// The first pass only measures the design, to place it in its pictures.
    int passCount() const override { return 2; }

    PassPlan begin() override {
        const DesignHeader& design = destination_.header;
        requireSewFit(std::max(design.width, design.height), std::min(design.width, design.height));
        const bool quarterTurn = design.height > kHoopHeight;
        const Point rest = quarterTurn ? Point{-kRest.y, kRest.x} : kRest;
        sewing_ = false;
        if (surveying_) {
            drawn_ = {rest.x, rest.y, rest.x, rest.y};
        } else {
            out_.fill(kHeaderSize, 0);
            writeJumpStart();
            thumbnails_.draw(rest, true);
        }
        return {.turn = quarterTurn ? PassPlan::Turn::Anticlockwise : PassPlan::Turn::None,
                .shift = destination_.sourceHasColourTable() ? Point{-rest.x, -rest.y} : Point(),
                .start = rest};
    }

    void write(const StitchMove& move, const ConversionState& state) override {
        // The moves to the first stitch come from wherever the needle rested, so the pictures begin there.
        sewing_ |= move.state == MoveState::Stitch;
        if (surveying_) {
            if (!sewing_)
                drawn_ = {state.plot.x, state.plot.y, state.plot.x, state.plot.y};
            drawn_.include(state.plot);
            return;
        }
        countReadSteps(state);
        thumbnails_.draw(state.plot, !sewing_);
        if (move.state == MoveState::ColourChange) {
            writeColourChange(move, state);
            return;
        }
        changing_ |= move.startsColour;
        if (move.state == MoveState::Jump) {
            if (!followsJump(state))
                writeJumpStart();
            out_.put(kPairEscape, codecs::kJefJump);
            ++currentRecords();
        } else {
            noteStitch(state.plot);
        }
        out_.put(move.dx, move.dy);
    }

    void finish(const ConversionState& state) override {
        if (std::exchange(surveying_, false)) {
            thumbnails_.place(drawn_);
            return;
        }
        countReadSteps(state);
        out_.put(kPairEscape, codecs::kJefEnd);
        thumbnails_.finishColour(colours_.count(), header_);

        const Bytes indexes =
            colours_.pickFrom(ColourIndexString(destination_, BuildJanomePalette(), state.colourNumber));
        header_.words(0, {colours_.count()});
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            requireFit(colourRecords_[i] <= kLargestWord, "a colour has more stitches than SEW can count");
            header_.words(kColoursOffset + i * kEntrySize, {indexes[i]})
                .words(kRecordCountsOffset + i * kEntrySize, {colourRecords_[i]});
        }
        out_.patch(0, header_);
    }

private:
    /// The jumps that lead a long colour change already count for the new colour.
    int& currentRecords() { return colourRecords_[colours_.count() - (changing_ ? 0 : 1)]; }

    void countReadSteps(const ConversionState& state) {
        currentRecords() += state.recordCount - std::exchange(countedSteps_, state.recordCount);
    }

    /// The source's header may understate its size.
    void noteStitch(Point position) {
        if (!sewn_)
            sewn_ = Extents{position.x, position.y, position.x, position.y};
        sewn_->include(position);
        requireSewFit(sewn_->width(), sewn_->height());
    }

    /// A run of jumps opens with one of no length. A change that moved has opened it already.
    bool followsJump(const ConversionState& state) const {
        return state.prevState == MoveState::Jump ||
               (state.prevState == MoveState::ColourChange && changeJumped_);
    }

    void writeJumpStart() {
        out_.put(kPairEscape, codecs::kJefJump, 0, 0);
        currentRecords() += 2;
    }

    // A pair before the change would be sewn in the old colour. Machines' own files change where the
    // needle stands and jump to the next colour's first stitch, so the change's move is a jump here too,
    // and each of the records is counted for the colour in which it stands.
    void writeColourChange(const StitchMove& move, const ConversionState& state) {
        --currentRecords();  // the read step, which has no pair of its own
        changing_ = false;
        // Past the last colour the design goes on in that one, and its picture with it.
        full_ |= colours_.count() == kMostColours && !state.repeatsColourChange();
        if (!full_) {
            thumbnails_.finishColour(colours_.count(), header_);
            colours_.follow(state);
        }
        if (!full_ && !state.repeatsColourChange()) {
            out_.put(kPairEscape, codecs::kPairColourChange, 0, 0);
            ++colourRecords_[colours_.count() - 2];
            ++currentRecords();
        }
        changeJumped_ = move.moves();
        if (changeJumped_) {
            out_.put(kPairEscape, codecs::kJefJump, move.dx, move.dy);
            currentRecords() += 2;
        }
    }

    bool surveying_ = true;
    bool sewing_ = false;
    Extents drawn_;

    HeaderBuilder header_{kHeaderSize};
    SewThumbnails thumbnails_;
    KeptColours colours_;
    std::optional<Extents> sewn_;
    std::array<int, kMostColours + 1> colourRecords_ = {};
    int countedSteps_ = 0;
    bool changing_ = false;
    bool changeJumped_ = false;  ///< the last colour change wrote its move, which a jump may go on from
    bool full_ = false;
};

}  // namespace

const Codec kSewCodec = codecOf<SewDecoder, SewEncoder>();

}  // namespace zandor::stitchdisc
