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

    bool sews(int function, const StitchMove& move) const {
        if (isLastStitch(function, move))
            return mode_ == Mode::Sewing;
        return modeAfter(function, move) == Mode::Sewing;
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
};

class KsmEncoder final : public ThreeByteEncoder {
public:
    using ThreeByteEncoder::ThreeByteEncoder;

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        if (haltsMachine(move.state))
            putFunction(kColourChange);
        else if (move.state == MoveState::Jump && !jumping_)
            putFunction(kJumpsOn);
        else if (move.state == MoveState::Stitch && jumping_)
            putFunction(kJumpsOff);
        putControlLast(kPlain, move);
        if (move.state == MoveState::ColourChange)
            putFunction(kJumpsOff);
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
        jumping_ = function != kJumpsOff;
    }

    bool jumping_ = false;
};

}  // namespace

const Codec kKsmCodec = codecOf<KsmDecoder, KsmEncoder, Frame::Text>();

}  // namespace zandor::stitchdisc
