// Toyota 10O: a control byte, |dy| and |dx|.

#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/three_byte.h"

namespace zandor::stitchdisc {
namespace {

using Record = std::array<std::uint8_t, 3>;

constexpr int kJumpBit = 0x10;
constexpr int kColourChangeBit = 0x04;
constexpr int kColourChange = 0x05;
constexpr Record kEndRecord = {0x87, 0x00, 0x00};
/// Some programs open a design with it. It is no stitch.
constexpr Record kStartRecord = {0x8A, 0x00, 0x00};
/// The same programs write it after the last stitch before a run of jumps.
constexpr Record kTrim = {0x81, 0x00, 0x00};

class ToyotaDecoder final : public ThreeByteDecoder {
public:
    using ThreeByteDecoder::ThreeByteDecoder;

    ReadResult read(StitchMove& move) override {
        const auto* record = in_.take<3>();
        if (!record)
            return ReadResult::EndOfFile;
        if (*record == kEndRecord)
            return ReadResult::End;
        if (*record == kStartRecord && in_.position() == kStartRecord.size()) [[unlikely]]
            return ReadResult::StartRecord;
        if (*record == kTrim) [[unlikely]] {
            takeAsTrim(move);
            return ReadResult::Move;
        }

        const auto [control, y, x] = *record;
        kBarudanSigns.decode(control, x, y, move);
        if ((control & kColourChangeBit) != 0)
            move.makeColourChange();
        if ((control & kJumpBit) != 0)
            move.state = MoveState::Jump;
        return ReadResult::Move;
    }
};

class ToyotaEncoder final : public ThreeByteEncoder {
public:
    using ThreeByteEncoder::ThreeByteEncoder;

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        // 10O has no stop of its own, and a machine halts at a colour change.
        if (haltsMachine(move.state))
            putControlFirst(kColourChange, move);
        else
            putControlFirst(move.state == MoveState::Jump ? kJumpBit : 0, move);
    }

private:
    void writeEndRecords() override { out_.write(kEndRecord); }
};

}  // namespace

const Codec kToyotaCodec = codecOf<ToyotaDecoder, ToyotaEncoder, Frame::Bare>();

}  // namespace zandor::stitchdisc
