// Emnet: a 358-byte header, then pairs of dy and dx, each twice its magnitude with the sign in the low bit.

#include <cstdlib>

#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kHeaderSize = 358;
constexpr std::size_t kLabelWidth = 15;
constexpr std::size_t kHoopLabelOffset = 9 * kLabelWidth;
constexpr std::size_t kRecordCountOffset = 169;

constexpr std::uint8_t kEscape = 0xFF;
constexpr int kJump = 0x01;
constexpr int kStop = 0x08;
constexpr int kFirstNeedle = 0x09;
constexpr int kNeedles = 5;
constexpr int kEnd = 0x18;

int decodeAxis(std::uint8_t byte) {
    return byte % 2 == 1 ? -(byte / 2) : byte / 2;
}

int encodeAxis(int length) {
    return 2 * std::abs(length) + (length < 0 ? 1 : 0);
}

class EmnetDecoder final : public Decoder {
public:
    explicit EmnetDecoder(const Source& source) : Decoder(source) { in_.seek(kHeaderSize); }

    ReadResult read(StitchMove& move) override {
        while (const auto* pair = in_.take<2>()) {
            const auto [first, second] = *pair;
            if (first != kEscape) {
                move.dx = decodeAxis(second);
                move.dy = decodeAxis(first);
                usePendingFunction(move);
                return ReadResult::Move;
            }
            if (second == kEnd)
                return ReadResult::End;
            if (second == kJump)
                ++pendingJumps_;
            else if (second == kStop)
                ++pendingStops_;
            else if (second >= kFirstNeedle && second < kFirstNeedle + kNeedles)
                ++pendingColourChanges_;
        }
        return ReadResult::EndOfFile;
    }

private:
    void usePendingFunction(StitchMove& move) {
        if (pendingJumps_ > 0) {
            --pendingJumps_;
            move.state = MoveState::Jump;
        } else if (pendingColourChanges_ > 0) {
            --pendingColourChanges_;
            move.makeColourChange();
        } else if (pendingStops_ > 0) {
            --pendingStops_;
            move.state = MoveState::Stop;
        }
    }

    std::int64_t pendingJumps_ = 0;
    std::int64_t pendingColourChanges_ = 0;
    std::int64_t pendingStops_ = 0;
};

class EmnetEncoder final : public Encoder {
public:
    using Encoder::Encoder;

    PassPlan begin() override {
        out_.fill(kHeaderSize, 0);
        return {};
    }

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        if (move.state == MoveState::Jump)
            out_.put(kEscape, kJump);
        else if (move.state == MoveState::ColourChange)
            out_.put(kEscape, kFirstNeedle + ++colourChanges_ % kNeedles);
        else if (haltsMachine(move.state))
            out_.put(kEscape, kStop + stopNumber(move.state));
        out_.put(encodeAxis(move.dy), encodeAxis(move.dx));
    }

    void finish(const ConversionState& state) override {
        out_.put(kEscape, kEnd);
        HeaderBuilder header(kHeaderSize, ' ');
        for (std::size_t offset = 0; offset < kHoopLabelOffset; offset += kLabelWidth)
            header.text(offset, std::to_string(offset / kLabelWidth + 1));
        out_.patch(0, header.text(kHoopLabelOffset, "Hoop")
                          .text(kRecordCountOffset, std::to_string(state.recordCount))
                          .bytes(kHeaderSize - 1, {0x01}));
    }

private:
    int colourChanges_ = 0;
};

}  // namespace

const Codec kEmnetCodec = codecOf<EmnetDecoder, EmnetEncoder>();

}  // namespace zandor::stitchdisc
