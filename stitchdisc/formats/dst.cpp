// Tajima DST, and the same records as TAP and T01.

#include "codecs/dst_record.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/three_byte.h"

namespace zandor::stitchdisc {
namespace {

using codecs::DstKind;

constexpr std::size_t kRecordSize = 3;
constexpr std::size_t kJumpsThatTrim = 5;
constexpr std::uint8_t kRecordBits = 0x03;

MoveState stateOf(std::uint8_t third) {
    constexpr MoveState kByTopBits[] = {MoveState::Stitch, MoveState::Special, MoveState::Jump,
                                        MoveState::ColourChange};
    return kByTopBits[third >> 6];
}

class DstDecoder final : public ThreeByteDecoder {
public:
    using ThreeByteDecoder::ThreeByteDecoder;

    ReadResult read(StitchMove& move) override {
        const auto* record = in_.take<kRecordSize>();
        if (!record)
            return ReadResult::EndOfFile;
        const auto [first, second, third] = *record;
        if (third == codecs::kDstEndRecord[2])
            return ReadResult::End;
        // Every record has these bits. Some programs open a TAP file with records that lack them.
        if ((third & kRecordBits) != kRecordBits)
            return ReadResult::Skipped;

        const auto [dx, dy] = codecs::DecodeDstRecord(first, second, third);
        move.dx = dx;
        move.dy = dy;
        move.state = stateOf(third);
        move.startsColour = move.state == MoveState::ColourChange;
        const bool jumps = move.state == MoveState::Jump;
        if (jumps && !afterJump_ && jumpsFollow(kJumpsThatTrim - 1))
            move.mark = Mark::ImpliedTrim;
        afterJump_ = jumps;
        return ReadResult::Move;
    }

private:
    [[gnu::cold]] bool jumpsFollow(std::size_t count) {
        const ByteView ahead = in_.peek(count * kRecordSize);
        std::size_t jumps = 0;
        for (std::size_t third = 2; third < ahead.size(); third += kRecordSize)
            jumps += stateOf(ahead[third]) == MoveState::Jump ? 1 : 0;
        return jumps == count;
    }

    bool afterJump_ = true;  // the jumps that open a design have no thread to cut
};

class DstEncoder final : public ThreeByteEncoder {
public:
    using ThreeByteEncoder::ThreeByteEncoder;

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        if (move.mark == Mark::Trim) {
            writeTrim();
            put(DstKind::Jump, move.dx, move.dy);
        } else if (move.state == MoveState::Special) {
            // The special record cannot move, and without the move every later stitch would be out of place.
            if (move.moves())
                put(DstKind::Jump, move.dx, move.dy);
            put(DstKind::Special, 0, 0);
        } else if (haltsMachine(move.state)) {
            put(DstKind::ColourChange, move.dx, move.dy);
        } else {
            put(move.state == MoveState::Jump ? DstKind::Jump : DstKind::Stitch, move.dx, move.dy);
        }
    }

private:
    void writeStartRecords() override {
        put(DstKind::Jump, 0, 0);
        if (isT0x(frame_))
            put(DstKind::Jump, 0, 0);
    }

    void writeEndRecords() override { out_.write(codecs::kDstEndRecord); }

    /// DST has no trim code: machines cut the thread at a run of jumps, and this one ends where it began.
    void writeTrim() {
        for (const int dy : {3, -3, 3, -3, 3, -3})
            put(DstKind::Jump, 0, dy);
    }

    void put(DstKind kind, int dx, int dy) {
        const auto [first, second, third] = codecs::EncodeDstRecord(kind, dx, dy);
        out_.put(first, second, third);
    }
};

}  // namespace

const Codec kDstCodec = codecOf<DstDecoder, DstEncoder, Frame::Text>();
const Codec kTapCodec = codecOf<DstDecoder, DstEncoder, Frame::Bare>();
const Codec kT01Codec = codecOf<DstDecoder, DstEncoder, Frame::PaddedT0x>();

}  // namespace zandor::stitchdisc
