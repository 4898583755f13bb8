// Singer XXX: a 256-byte header, pairs of signed bytes with five-byte long moves among them, and a
// trailer with the threads.

#include <utility>

#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kHeaderSize = 256;
constexpr std::size_t kColourCountOffset = 39;
constexpr std::size_t kEndCodeOffset = 252;
/// From the end code to the red of the first thread. Each thread has a spare byte before it.
constexpr std::size_t kEndCodeToThreads = 7;
constexpr std::size_t kThreadSize = 4;
constexpr std::size_t kTrailerPadding = 100;

// The first byte of a record that is no plain stitch.
constexpr std::uint8_t kLongStitch = 0x7D;
constexpr std::uint8_t kLongJump = 0x7E;
constexpr std::uint8_t kEscape = 0x7F;

enum Escape : std::uint8_t {
    kJump = 0x01,
    kTrim = 0x03,
    kNextColour = 0x08,
    kFirstNeedle = 0x09,
    kLastNeedle = 0x17,
    kTrailer = 0x18,
    kOtherNextColour = 0x1A,
    kEnd = 0x7F,
};

constexpr bool changesColour(std::uint8_t code) {
    return (code >= kNextColour && code <= kLastNeedle) || code == kOtherNextColour;
}

class XxxDecoder final : public Decoder {
public:
    explicit XxxDecoder(const Source& source) : Decoder(source) { in_.seek(kHeaderSize); }

    ReadResult read(StitchMove& move) override {
        if (std::exchange(trimsNext_, false)) {
            takeAsTrim(move);
            return ReadResult::Move;
        }
        for (ByteView pair = in_.peek(2); pair.size() == 2; pair = in_.peek(2)) {
            const auto [first, code] = std::pair(pair[0], pair[1]);
            // A colour change takes the next record for its move, unless that says something itself.
            if (move.startsColour && (first == kEscape || first == kLongJump))
                return ReadResult::Move;
            if (first == kLongStitch || first == kLongJump)
                return readLongMove(move);
            if (first != kEscape)
                return readPair(move);
            // Some writers end the stitches with the trailer's code alone, and their threads follow it.
            if (code == kEnd || code == kTrailer) {
                endCode_ = in_.position();
                return ReadResult::End;
            }

            // Every function record carries a move of its own.
            in_.skip(2);
            if (code == kJump) {
                move.state = MoveState::Jump;
                return readPair(move);
            }
            if (code == kTrim)
                return readTrim(move);
            if (changesColour(code)) {
                xxxColourNumbers_.push_back(code >= kFirstNeedle && code <= kLastNeedle
                                                ? code - kFirstNeedle
                                                : xxxColourNumbers_.back() + 1);
                move.makeColourChange();
            } else {
                in_.skip(2);  // a function that means nothing here
            }
        }
        return ReadResult::EndOfFile;
    }

    std::vector<Rgb> colours(int count) const override {
        // Some writers leave the header's field empty.
        const std::uint64_t stated = in_.numberAt<std::uint32_t>(kEndCodeOffset);
        const std::uint64_t threads = (stated >= kHeaderSize ? stated : endCode_) + kEndCodeToThreads;
        std::vector<int> entries = xxxColourNumbers_;
        entries.resize(std::max<int>(count, in_.numberAt<std::uint8_t>(kColourCountOffset)) + 1);
        std::vector<Rgb> colours;
        for (const int entry : entries)
            colours.push_back(readColourTable(in_, threads + entry * kThreadSize, 1).front());
        return colours;
    }

private:
    ReadResult readPair(StitchMove& move) {
        const auto* pair = in_.take<2>();
        if (!pair)
            return ReadResult::EndOfFile;
        move.dx = static_cast<std::int8_t>((*pair)[0]);
        move.dy = static_cast<std::int8_t>((*pair)[1]);
        return ReadResult::Move;
    }

    /// One program sews a stitch and cuts the thread in place; another gives the cut the stitch's move.
    ReadResult readTrim(StitchMove& move) {
        const ReadResult result = readPair(move);
        if (move.moves())
            trimsNext_ = true;
        else
            takeAsTrim(move);
        return result;
    }

    ReadResult readLongMove(StitchMove& move) {
        const auto* record = in_.take<5>();
        if (!record)
            return ReadResult::EndOfFile;
        if ((*record)[0] == kLongJump)
            move.state = MoveState::Jump;
        move.dx = readLittleEndian<std::int16_t>(*record, 1);
        move.dy = readLittleEndian<std::int16_t>(*record, 3);
        return ReadResult::Move;
    }

    std::vector<int> xxxColourNumbers_ = {0};  // each colour's entry in the trailer
    std::uint64_t endCode_ = 0;
    bool trimsNext_ = false;
};

class XxxEncoder final : public Encoder {
public:
    using Encoder::Encoder;

    PassPlan begin() override {
        out_.fill(kHeaderSize, 0);
        out_.put(kEscape, kJump, 0, 0);
        return {};
    }

    void write(const StitchMove& move, const ConversionState& state) override {
        if (move.state == MoveState::Jump) {
            gatherJump(move);
            return;
        }
        writeGatheredJumps();
        if (move.state == MoveState::ColourChange) {
            writeColourChange(move, state);
            return;
        }
        out_.put(move.dx, move.dy);
    }

    void finish(const ConversionState& state) override {
        writeGatheredJumps();
        out_.put(kEscape, kTrailer, 0, 0);
        const auto endCode = static_cast<std::int64_t>(out_.position());
        out_.put(kEscape, kEnd, 0, 0, 0, 0);
        for (const Rgb thread : colours_.pickFrom(threadsOf(destination_.header.colours, state.colourNumber)))
            out_.put(0, thread.red, thread.green, thread.blue);
        out_.fill(kTrailerPadding, 0);

        out_.patch(0, HeaderBuilder(kHeaderSize)
                          .longs(23, {state.recordCount})
                          .words(kColourCountOffset, {colours_.count()})
                          .words(45, {state.plotExtents.width(), state.plotExtents.height()})
                          .words(50, {state.plot.x, state.plot.y})
                          .longs(kEndCodeOffset, {endCode}));
    }

private:
    // Machines' own files change where the needle stands, with a pair of no length, and jump to the next
    // colour. Readers differ on whether the pair after a change is a move, so it must not be one.
    void writeColourChange(const StitchMove& move, const ConversionState& state) {
        colours_.follow(state);
        if (!state.repeatsColourChange())
            out_.put(kEscape, kNextColour, 0, 0);
        if (move.moves())
            gatherJump(move);
    }

    void gatherJump(const StitchMove& move) {
        if (!std::in_range<std::int16_t>(jumpSumX_ + move.dx) ||
            !std::in_range<std::int16_t>(jumpSumY_ + move.dy))
            writeGatheredJumps();
        jumpSumX_ += move.dx;
        jumpSumY_ += move.dy;
        jumpPending_ = true;
    }

    void writeGatheredJumps() {
        if (!std::exchange(jumpPending_, false))
            return;
        // A long stitch, or a stitch of no length after the jump, would put the needle down where the
        // design only passes.
        out_.put(kLongJump);
        out_.putWords(std::exchange(jumpSumX_, 0), std::exchange(jumpSumY_, 0));
    }

    KeptColours colours_;
    bool jumpPending_ = false;
    int jumpSumX_ = 0;
    int jumpSumY_ = 0;
};

}  // namespace

const Codec kXxxCodec = codecOf<XxxDecoder, XxxEncoder>();

}  // namespace zandor::stitchdisc
