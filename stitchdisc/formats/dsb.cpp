// Barudan DSB, and the same records as U and T03: a control byte, |dy| and |dx|.

#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/three_byte.h"

namespace zandor::stitchdisc {
namespace {

constexpr int kJump = 1;
// Codes 2 and 4 are speeds: the record sews as a plain stitch does.
constexpr int kTrim = 6;
constexpr int kOtherTrim = 7;
constexpr int kFirstNeedle = 8;
constexpr int kLastNeedle = 17;
constexpr int kEndFunction = 0x18;
constexpr std::uint8_t kStartColour = 0xE9;
constexpr std::uint8_t kEnd = 0xF8;  // some programs end with 98 00 00, the same code without the signs

ReadResult readRecord(ByteReader& in, StitchMove& move) {
    const auto* record = in.take<3>();
    if (!record)
        return ReadResult::EndOfFile;
    const auto [control, y, x] = *record;
    const int function = control & kFunctionBits;
    if (function == kEndFunction)
        return ReadResult::End;

    kBarudanSigns.decode(control, x & kMagnitudeBits, y & kMagnitudeBits, move);
    if (function == kJump)
        move.state = MoveState::Jump;
    else if (function >= kFirstNeedle && function <= kLastNeedle)
        move.makeColourChange();
    else if ((function == kTrim || function == kOtherTrim) && !move.moves())
        takeAsTrim(move);
    return ReadResult::Move;
}

/// Reads every record, and goes back to where it began.
DesignHeader MeasureBarudanU(ByteReader& in) {
    const std::uint64_t firstRecord = in.position();
    Point position;
    Extents extents;
    // A design past that size fits nothing, and the sums must not overflow.
    for (StitchMove move; readRecord(in, move) == ReadResult::Move &&
                          std::max(extents.width(), extents.height()) <= kLargestWord;) {
        position = {position.x + move.dx, position.y - move.dy};
        extents.include(position);
    }
    in.seek(firstRecord);
    return DesignHeader::spanning(extents);
}

class DsbDecoder final : public ThreeByteDecoder {
public:
    using ThreeByteDecoder::ThreeByteDecoder;

    ReadResult read(StitchMove& move) override {
        const ReadResult result = readRecord(in_, move);
        if (!hasSewn_ && result == ReadResult::Move) [[unlikely]]
            return beforeFirstStitch(move);
        return result;
    }

    DesignHeader header() const override {
        return frame_ == Frame::BarudanU ? MeasureBarudanU(in_) : DesignHeader();
    }

private:
    // Several programs open a design with a needle code, as BarudanStartColour does.
    [[gnu::cold]] ReadResult beforeFirstStitch(StitchMove& move) {
        hasSewn_ = move.state == MoveState::Stitch;
        if (!move.startsColour)
            return ReadResult::Move;
        takeAsStartColour(move);
        return move.moves() ? ReadResult::Move : ReadResult::Skipped;
    }

    bool hasSewn_ = false;
};

class DsbEncoder final : public ThreeByteEncoder {
public:
    using ThreeByteEncoder::ThreeByteEncoder;

    void write(const StitchMove& move, const ConversionState& state) override {
        // A design that opens with a colour change names its first colour itself. When the change
        // moves, its first piece is a jump that takes the change's place here.
        if (state.moveCount == 1 && destination_.barudanStartColour && !haltsMachine(move.state) &&
            !move.startsColour) {
            out_.put(kStartColour, 0, 0);
            wroteStartColour_ = true;
        }
        if (haltsMachine(move.state))
            putControlFirst(kFirstNeedle + stopNumber(move.state), move);
        else
            putControlFirst(move.state == MoveState::Jump ? kJump : 0, move);
    }

    std::optional<SideFile> sideFile(int count) const override {
        std::optional<SideFile> file = ThreeByteEncoder::sideFile(count);
        // Some readers take the start colour for a change, so the empty block before it has an entry.
        if (file && wroteStartColour_)
            file->content.insert(file->content.begin(), 4, 0);
        return file;
    }

private:
    void writeStartRecords() override {
        if (isT0x(frame_))
            putControlFirst(kJump, {});
    }

    void writeEndRecords() override { out_.put(kEnd, 0, 0); }

    bool wroteStartColour_ = false;
};

}  // namespace

const Codec kDsbCodec = codecOf<DsbDecoder, DsbEncoder, Frame::Text>();
const Codec kBarudanUCodec = codecOf<DsbDecoder, DsbEncoder, Frame::BarudanU>();
const Codec kT03Codec = codecOf<DsbDecoder, DsbEncoder, Frame::PaddedT0x>();

}  // namespace zandor::stitchdisc
