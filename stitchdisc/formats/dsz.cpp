// ZSK DSZ, and the same records as T04 and T05: |dy|, |dx| and a control byte.

#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/three_byte.h"

namespace zandor::stitchdisc {
namespace {

using Record = std::array<std::uint8_t, 3>;

constexpr int kJump = 1;
constexpr int kStop = 2;
constexpr int kColourChange = 3;  // the numbered stops are the odd codes after it
constexpr int kLastNumberedStop = 13;
constexpr int kLastNeedle = 26;
constexpr int kTrim = 27;
constexpr std::uint8_t kEnd = 0x90;

/// Floppies end a design with this where the end code is missing.
constexpr Record kDiscEnd = {0x00, 0x00, 0xF1};
/// Machines with few needle codes put this before one that they use a second time.
constexpr Record kNeedlePrefix = {0x00, 0x00, 0x93};
/// T04 and T05 open with Barudan's jump of no length, which is no stitch of the design.
constexpr Record kT0xStart = {0x81, 0x00, 0x00};

bool changesNeedle(std::uint8_t control) {
    const int function = control & kFunctionBits;
    return function >= kStop && function <= kLastNeedle && function != (kEnd & kFunctionBits);
}

class DszDecoder final : public ThreeByteDecoder {
public:
    DszDecoder(const Source& source, Frame frame) : ThreeByteDecoder(source, frame) {
        if (isT0x(frame) && std::ranges::equal(in_.peek(kT0xStart.size()), kT0xStart))
            in_.skip(kT0xStart.size());
    }

    ReadResult read(StitchMove& move) override {
        const Record* record = in_.take<3>();
        if (!record)
            return ReadResult::EndOfFile;
        const auto [y, x, control] = *record;
        if (control == kEnd || *record == kDiscEnd)
            return ReadResult::End;
        if (*record == kNeedlePrefix && needleChangeFollows())
            return ReadResult::Skipped;

        kZskSigns.decode(control, x & kMagnitudeBits, y & kMagnitudeBits, move);
        if ((control & kFunctionBits) == kJump)
            move.state = MoveState::Jump;
        else if ((control & kFunctionBits) == kTrim && !move.moves())
            takeAsTrim(move);
        else if (changesNeedle(control))
            decodeHalt(control & kFunctionBits, move);
        return ReadResult::Move;
    }

private:
    bool needleChangeFollows() {
        const ByteView next = in_.peek(3);
        return next.size() == 3 && changesNeedle(next[2]);
    }

    /// Only the interchange file can tell the stops from a colour change.
    void decodeHalt(int function, StitchMove& move) const {
        move.makeColourChange();
        if (source_.destination != FormatCode::Qep)
            return;
        if (function == kStop) {
            move.state = MoveState::Stop;
            move.startsColour = false;
        } else if (function > kColourChange && function <= kLastNumberedStop && function % 2 == 1) {
            move.state = numberedStop((function - kColourChange) / 2);
        }
    }
};

class DszEncoder final : public ThreeByteEncoder {
public:
    using ThreeByteEncoder::ThreeByteEncoder;

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        putControlLast(functionOf(move.state), move);
    }

private:
    static int functionOf(MoveState state) {
        if (state == MoveState::Stop)
            return kStop;
        if (haltsMachine(state)) {
            // DSZ numbers five stops. The code of a sixth, 0x91, would end the design on a ZSK disc.
            const int code = kColourChange + 2 * stopNumber(state);
            return code <= kLastNumberedStop ? code : kColourChange;
        }
        return state == MoveState::Jump ? kJump : 0;
    }

    void writeStartRecords() override {
        if (isT0x(frame_))
            out_.write(kT0xStart);
    }

    void writeEndRecords() override { out_.put(0, 0, kEnd); }
};

}  // namespace

const Codec kDszCodec = codecOf<DszDecoder, DszEncoder, Frame::Text>();
const Codec kT04Codec = codecOf<DszDecoder, DszEncoder, Frame::T0x>();

}  // namespace zandor::stitchdisc
