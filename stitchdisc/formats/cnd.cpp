// Melco CND: five-byte records without header or end. A record is either an absolute position, in
// sixths of our unit with y pointing up, or a control code with a value.

#include "stitchdisc/formats/cnd.h"

#include <cmath>

#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/qep.h"

namespace zandor::stitchdisc {
namespace {

using Record = std::array<std::uint8_t, 5>;

constexpr int kUnitsPerOurs = 6;
constexpr int kLargestMagnitude = 0x7FFF;
constexpr int kTopMagnitudeBit = 0x4000;

// The first byte.
constexpr int kAlwaysSet = 0x80;
constexpr int kFunctionBits = 0x07;
constexpr int kEndFunction = 0;
constexpr int kStitchFunction = 1;
constexpr int kControlFunction = 7;

/// One coordinate: its two flags in the first byte, and where its two seven-bit halves are.
struct Axis {
    int negativeFlag;
    int topBitFlag;
    std::size_t offset;

    int lowBits(const Record& record) const {
        return (record[offset] & 0x7F) << 7 | (record[offset + 1] & 0x7F);
    }

    void setLowBits(Record& record, long value) const {
        record[offset] = value >> 7 & 0x7F;
        record[offset + 1] = value & 0x7F;
    }

    int decode(const Record& record) const {
        const int magnitude = lowBits(record) | ((record[0] & topBitFlag) != 0 ? kTopMagnitudeBit : 0);
        const int rounded = (magnitude + kUnitsPerOurs / 2) / kUnitsPerOurs;
        return (record[0] & negativeFlag) != 0 ? -rounded : rounded;
    }

    void encode(Record& record, int coordinate) const {
        const int magnitude = std::abs(coordinate) * kUnitsPerOurs;
        requireFit(magnitude <= kLargestMagnitude, "a position is too far from the start for CND");
        record[0] |= (coordinate < 0 ? negativeFlag : 0) | (magnitude >= kTopMagnitudeBit ? topBitFlag : 0);
        setLowBits(record, magnitude);
    }
};

constexpr Axis kX = {0x40, 0x10, 1};
constexpr Axis kY = {0x20, 0x08, 3};  // also a control record's value

struct Control {
    std::uint8_t code;
    MoveState state;
};

constexpr std::uint8_t kSwitchCode = 26;
constexpr std::uint8_t kFirstCarriedCode = 21;
constexpr std::uint8_t kSecondCarriedCode = 12;

/// Where two codes mean the same, the first is written.
constexpr Control kControls[] = {
    {32, MoveState::Trim},
    {kSwitchCode, MoveState::CndSwitchOff},
    {kSwitchCode, MoveState::CndSwitchOn},
    {11, MoveState::CndPlainFunction},
    {10, MoveState::CndJumpsEnd},
    {19, MoveState::CndFirstSetting},
    {20, MoveState::CndSecondSetting},
    {7, MoveState::CndThirdSetting},
    {9, MoveState::CndJumpsBegin},
    {45, MoveState::CndColourChange},
    {13, MoveState::CndColourChange},
    {kFirstCarriedCode, MoveState::Control},
    {kSecondCarriedCode, MoveState::Control},
};

/// The interchange file keeps a value v as `base - 10 * v`. Nothing for a control without a value.
std::optional<int> valueBase(MoveState state) {
    if (state == MoveState::Trim)
        return 10'000;
    if (state >= MoveState::CndFirstSetting && state <= MoveState::CndThirdSetting)
        return 0;
    return std::nullopt;
}

class CndDecoder final : public Decoder {
public:
    explicit CndDecoder(const Source& source) : Decoder(source) { in_.seek(0); }

    bool keepsLongMoves() const override { return true; }

    ReadResult read(StitchMove& move) override {
        const Record* record = in_.take<5>();
        if (!record)
            return ReadResult::EndOfFile;
        const int function = (*record)[0] & kFunctionBits;
        if (function == kEndFunction)
            return ReadResult::End;
        if (function == kControlFunction)
            return readControl(*record, move);

        moveTo({kX.decode(*record), -kY.decode(*record)}, position_, move);
        move.state =
            static_cast<MoveState>(static_cast<int>(MoveState::CndStitch) + function - kStitchFunction);
        return ReadResult::Move;
    }

private:
    ReadResult readControl(const Record& record, StitchMove& move) {
        const std::uint8_t code = record[1];
        const Control* control = std::ranges::find(kControls, code, &Control::code);
        if (control == std::end(kControls))
            return ReadResult::Skipped;

        move.state = code == kSwitchCode && record[4] == 1 ? MoveState::CndSwitchOn : control->state;
        move.startsColour = move.state == MoveState::CndColourChange;
        if (move.state == MoveState::CndThirdSetting)
            firstOperand_ = record[2] & 0x1F;
        if (const auto base = valueBase(move.state)) {
            const int value = std::max(*base - 10 * kY.lowBits(record), INT16_MIN);
            move.operands = {firstOperand_, static_cast<std::int16_t>(value)};
        } else if (move.state == MoveState::Control) {
            move.operands = {code == kFirstCarriedCode ? kQepFirstCndControl : kQepSecondCndControl, 0};
        }
        return ReadResult::Move;
    }

    Point position_;
    std::int16_t firstOperand_ = 0;
};

class CndEncoder final : public Encoder {
public:
    using Encoder::Encoder;

    PassPlan begin() override { return {.longMoves = PassPlan::LongMoves::Keep, .keepsTrims = true}; }

    void write(const StitchMove& move, const ConversionState& state) override {
        if ((move.state == MoveState::Jump) != jumping_) {
            jumping_ = !jumping_;
            writeControl(jumping_ ? MoveState::CndJumpsBegin : MoveState::CndJumpsEnd, {});
        }
        if (move.state == MoveState::ColourChange)
            writeControl(MoveState::CndColourChange, {});
        else if (move.state < MoveState::CndSwitchOn ||
                 (move.state <= MoveState::CndSwitchOff && move.moves()))
            writePosition(move.state, state.plot);
        else if (move.state == MoveState::EndMark || move.mark == Mark::Trim)
            out_.put(kAlwaysSet | kControlFunction, 0, 0, 0,
                     0);  // a control without meaning holds their place
        else
            writeControl(move.state, move.operands.value_or(Operands()));
    }

    void finish(const ConversionState& /*state*/) override {}

private:
    void writePosition(MoveState state, Point position) {
        const int function =
            kStitchFunction + std::max(static_cast<int>(state) - static_cast<int>(MoveState::CndStitch), 0);
        Record record = {static_cast<std::uint8_t>(kAlwaysSet | function)};
        kX.encode(record, position.x);
        kY.encode(record, -position.y);
        out_.write(record);
    }

    void writeControl(MoveState state, Operands operands) {
        Record record = {kAlwaysSet | kControlFunction};
        if (const Control* control = std::ranges::find(kControls, state, &Control::state);
            control != std::end(kControls))
            record[1] = control->code;
        if (const auto base = valueBase(state))
            kY.setLowBits(record, std::lrint((*base - operands.second) / 10.0));

        if (state == MoveState::Control && operands.first == kQepSecondCndControl)
            record[1] = kSecondCarriedCode;
        else if (state == MoveState::CndThirdSetting)
            record[2] = static_cast<std::uint8_t>(operands.first);
        else if (state == MoveState::CndSwitchOn)
            record[4] = 1;
        out_.write(record);
    }

    bool jumping_ = false;
};

}  // namespace

ReadResult CndFunctions::translate(StitchMove& move) {
    const MoveState function = move.state;
    if (function == MoveState::CndColourChange) {
        move.makeColourChange();
        return ReadResult::Move;
    }
    if (function == MoveState::Trim)
        return jumping_ ? ReadResult::Skipped : ReadResult::Move;
    if (function == MoveState::CndJumpsBegin || function == MoveState::CndJumpsEnd)
        jumping_ = function == MoveState::CndJumpsBegin;
    if (function >= MoveState::CndSwitchOn && !move.moves())
        return ReadResult::Skipped;
    move.state = jumping_ ? MoveState::Jump : MoveState::Stitch;
    return ReadResult::Move;
}

const Codec kCndCodec = codecOf<CndDecoder, CndEncoder>();

}  // namespace zandor::stitchdisc
