// Pfaff KSM: |dy|, |dx| and a control byte. Jumping is a mode that function codes turn on and off.

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/three_byte.h"

namespace zandor::stitchdisc {
namespace {

enum Function : std::uint8_t {
    kPlain = 0x00,
    kStart = 0x07,
    kEnd = 0x08,
    kAfterNeedleSelect = 0x09,
    kFirstNeedle = 0x0B,
    kLastLowNeedle = 0x12,
    kTrim = 0x13,
    kJumpsOn = 0x17,
    kJumpsOff = 0x18,
    /// Puts the needle down where a run of jumps or a needle's travel ends. One program writes it instead
    /// on the first move after that needle-down, which is then a stitch or the first piece of a long way.
    kSewingStarts = 0x19,
    kColourChange = 0x1B,
    kFirstHighNeedle = 0x1D,
};

bool selectsNeedle(int function) {
    return (function >= kFirstNeedle && function <= kLastLowNeedle) || function >= kFirstHighNeedle;
}

class KsmDecoder final : public ThreeByteDecoder {
public:
    using ThreeByteDecoder::ThreeByteDecoder;

    ReadResult read(StitchMove& move) override {
        if (second_) {
            move = *std::exchange(second_, std::nullopt);
            hasSewn_ |= move.state == MoveState::Stitch;
            return ReadResult::Move;
        }
        if (ended_)
            return ReadResult::End;
        const auto* record = in_.take<3>();
        if (!record)
            return ReadResult::EndOfFile;
        const auto [y, x, control] = *record;
        kZskSigns.decode(control, x & kMagnitudeBits, y & kMagnitudeBits, move);
        const int function = control & kFunctionBits;
        // An end code that moves makes the last stitch.
        if (function == kEnd) {
            ended_ = true;
            return move.moves() ? ReadResult::Move : ReadResult::End;
        }

        // The needle or colour that a file names before its first stitch is the one to start with.
        if (function == kColourChange && !hasSewn_)
            takeAsStartColour(move);
        else if (function == kColourChange && endsUnsewn())  // as some programs close a design
            move.state = MoveState::Jump;
        else if (selectsNeedle(function) && hasSewn_ && sewsBeforeChange(move))
            changeNext(move);
        else if (function == kColourChange || (selectsNeedle(function) && hasSewn_))
            move.makeColourChange();
        else if (function == kSewingStarts && mode_ == Mode::Travelling && move.moves())
            landBefore(move);
        else if (!sews(function, move))
            move.state = MoveState::Jump;
        hasSewn_ |= move.state == MoveState::Stitch;
        mode_ = modeAfter(function, move);
        startsSewing_ = function == kSewingStarts && !move.moves() && move.state != MoveState::Stitch;
        plainStitch_ = function == kPlain && move.state == MoveState::Stitch && move.moves();
        return ReadResult::Move;
    }

private:
    /// True when nothing but function records of no length follows before the end.
    [[gnu::cold]] bool endsUnsewn() {
        constexpr std::size_t kMostFunctions = 8;
        const ByteView ahead = in_.peek(3 * kMostFunctions);
        for (std::size_t at = 0; at + 3 <= ahead.size(); at += 3) {
            const bool moves = ahead[at] != 0 || ahead[at + 1] != 0;
            const int function = ahead[at + 2] & kFunctionBits;
            if (function == kEnd)
                return !moves;
            if (moves || function == kPlain || function == kColourChange || selectsNeedle(function))
                return false;
        }
        return ahead.size() < 3 * kMostFunctions;
    }

    /// The program that follows each needle select with a function record of its own (00 00 89) gives
    /// the select the block's last stitch when it moves, and after a plain stitch one more needle-down in
    /// the same place.
    bool sewsBeforeChange(const StitchMove& move) {
        if (mode_ != Mode::Sewing)
            return false;
        if (move.moves())
            return true;
        constexpr std::array<std::uint8_t, 3> kAfterSelect = {0x00, 0x00, 0x80 | kAfterNeedleSelect};
        return plainStitch_ && std::ranges::equal(in_.peek(3), kAfterSelect);
    }

    /// The stitch comes first, and the colour changes where it ends.
    void changeNext(StitchMove& move) {
        second_.emplace().makeColourChange();
        move.state = MoveState::Stitch;
    }

    /// That program ends a needle's travel with the code that puts the needle down. Where the code moves,
    /// the needle goes down where it lands and then sews the move.
    void landBefore(StitchMove& move) {
        second_ = move;
        second_->state = MoveState::Stitch;
        move.dx = 0;
        move.dy = 0;
    }

    enum class Mode {
        Sewing,
        Jumping,
        /// With the thread cut. It also ends at a plain record of no length, where the needle comes down.
        Travelling,
    };

    /// A trim that moves is the last stitch before the cut.
    static bool isLastStitch(int function, const StitchMove& move) {
        return function == kTrim && move.moves();
    }

    bool sews(int function, const StitchMove& move) {
        if (isLastStitch(function, move))
            return mode_ == Mode::Sewing;
        // Earlier versions of ours wrote the code that ends the jumps on a record of its own: only a switch.
        if (function == kJumpsOff && !move.moves())
            return false;
        // Of no length, it puts the needle down unless it is down there already.
        if (function == kSewingStarts)
            return move.moves() ? !opensSplitWay(move) : mode_ != Mode::Sewing;
        if (startsSewing_ && function == kPlain && mode_ == Mode::Sewing && opensSplitWay(move))
            return false;
        return modeAfter(function, move) == Mode::Sewing;
    }

    /// True when the next record goes on the same way, within a unit, and the two together are longer
    /// than a record can be: the program has cut a long way into equal pieces, and this one is travel.
    [[gnu::cold]] bool opensSplitWay(const StitchMove& move) {
        const ByteView next = in_.peek(3);
        if (next.size() < 3)
            return false;
        StitchMove piece;
        kZskSigns.decode(next[2], next[1] & kMagnitudeBits, next[0] & kMagnitudeBits, piece);
        return std::abs(piece.dx - move.dx) <= 1 && std::abs(piece.dy - move.dy) <= 1 &&
               (std::abs(piece.dx + move.dx) > kMagnitudeBits ||
                std::abs(piece.dy + move.dy) > kMagnitudeBits);
    }

    Mode modeAfter(int function, const StitchMove& move) const {
        if (selectsNeedle(function) || isLastStitch(function, move))
            return Mode::Travelling;
        if ((function & 0x03) == 0x03)
            return Mode::Jumping;
        if ((function & kJumpsOff) == kJumpsOff)
            return Mode::Sewing;
        return mode_ == Mode::Travelling && function == kPlain && !move.moves() ? Mode::Sewing : mode_;
    }

    Mode mode_ = Mode::Sewing;
    bool hasSewn_ = false;
    /// The record before was a plain one that sewed.
    bool plainStitch_ = false;
    /// What the last record means after the move it has given.
    std::optional<StitchMove> second_;
    bool ended_ = false;
    /// The record before was a kSewingStarts of no length where the needle was down already.
    bool startsSewing_ = false;
};

class KsmEncoder final : public ThreeByteEncoder {
public:
    using ThreeByteEncoder::ThreeByteEncoder;

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        // As real files have them, the codes that start and end a run of jumps go on its first jump and on
        // the stitch where it lands.
        if (haltsMachine(move.state)) {
            putFunction(kColourChange);
            if (move.moves())  // travel in either reading of what follows a change
                putControlLast(kPlain, move);
        } else if (move.state == MoveState::Jump) {
            putControlLast(mode_ == Mode::Jumping ? kPlain : kJumpsOn, move);
            mode_ = Mode::Jumping;
        } else if (move.state == MoveState::Stitch && mode_ != Mode::Sewing) {
            // A code that ends the jumps and goes nowhere would only switch.
            putControlLast(move.moves() ? kJumpsOff : kSewingStarts, move);
            mode_ = Mode::Sewing;
        } else {
            putControlLast(kPlain, move);
        }
    }

private:
    /// The colour change is a function record of its own, and the move after it a plain one.
    bool changesInPlace() const override { return false; }

    void writeStartRecords() override { putFunction(kStart); }

    void writeEndRecords() override {
        putFunction(kTrim);
        putFunction(kEnd);
    }

    void putFunction(Function function) {
        putControlLast(function, {});
        mode_ = Mode::Unsure;
    }

    enum class Mode {
        Sewing,
        Jumping,
        /// After a function record: jump mode by the codes, but a program would take a plain record of no
        /// length for the needle-down that ends a needle's travel. Only a move is travel in either reading.
        Unsure,
    };

    Mode mode_ = Mode::Unsure;
};

}  // namespace

const Codec kKsmCodec = codecOf<KsmDecoder, KsmEncoder, Frame::Text>();

}  // namespace zandor::stitchdisc
