// Pfaff KSM: |dy|, |dx| and a control byte. Jumping is a mode that function codes turn on and off.

#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/three_byte.h"

namespace zandor::stitchdisc {
namespace {

enum Function : std::uint8_t {
    kPlain = 0x00,
    kStart = 0x07,
    kEnd = 0x08,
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
        const auto* record = in_.take<3>();
        if (!record)
            return ReadResult::EndOfFile;
        const auto [y, x, control] = *record;
        if (control == (0x80 | kEnd))
            return ReadResult::End;

        kZskSigns.decode(control, x & kMagnitudeBits, y & kMagnitudeBits, move);
        const int function = control & kFunctionBits;
        // The needle or colour that a file names before its first stitch is the one to start with.
        if (function == kColourChange && !hasSewn_)
            takeAsStartColour(move);
        else if (function == kColourChange && endsUnsewn())  // as some programs close a design
            move.state = MoveState::Jump;
        else if (function == kColourChange || (selectsNeedle(function) && hasSewn_))
            move.makeColourChange();
        else if (!sews(function, move))
            move.state = MoveState::Jump;
        hasSewn_ |= move.state == MoveState::Stitch;
        mode_ = modeAfter(function, move);
        startsSewing_ = function == kSewingStarts && !move.moves() && move.state != MoveState::Stitch;
        return ReadResult::Move;
    }

private:
    /// True when nothing but function records of no length follows before the end.
    [[gnu::cold]] bool endsUnsewn() {
        constexpr std::size_t kMostFunctions = 8;
        const ByteView ahead = in_.peek(3 * kMostFunctions);
        for (std::size_t at = 0; at + 3 <= ahead.size(); at += 3) {
            if (ahead[at + 2] == (0x80 | kEnd))
                return true;
            const int function = ahead[at + 2] & kFunctionBits;
            if (ahead[at] != 0 || ahead[at + 1] != 0 || function == kPlain || function == kColourChange ||
                selectsNeedle(function))
                return false;
        }
        return ahead.size() < 3 * kMostFunctions;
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
