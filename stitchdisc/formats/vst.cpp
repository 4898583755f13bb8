// Midwest VST: a 1024-byte header, then records of dx, dy pointing down, and a code.

#include "platform/local_time.h"
#include "platform/text.h"
#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/qep.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kHeaderSize = 1024;
constexpr std::size_t kNameOffset = 16;
constexpr std::size_t kNameSize = 15;
constexpr std::size_t kWidthOffset = 32;
constexpr std::size_t kHeightOffset = 36;
constexpr std::size_t kYearOffset = 40;
constexpr std::size_t kMonthOffset = 42;
constexpr std::size_t kMakerOffset = 46;
constexpr std::size_t kColourCountOffset = 78;
constexpr std::size_t kCentreOffset = 80;
constexpr std::size_t kLastPositionOffset = 84;
constexpr std::size_t kColoursOffset = 123;
constexpr std::size_t kColourRoom = 300;

enum Code : std::uint8_t {
    kStitch = 10,
    kTrim = 20,
    kJump = 30,
    kStop = 40,
    kColourChange = 60,
    kEndMark = 71
};

DesignHeader ReadVstHeader(const ByteReader& in, std::size_t mostColours) {
    const auto sizeAt = [&in](std::size_t offset) {
        return static_cast<int>(std::min<std::uint32_t>(in.numberAt<std::uint32_t>(offset), kLargestWord));
    };
    const std::uint16_t colourCount = in.numberAt<std::uint16_t>(kColourCountOffset);
    return {.width = sizeAt(kWidthOffset),
            .height = sizeAt(kHeightOffset),
            .colourCount = colourCount,
            .colours = readColourTable(in, kColoursOffset, std::min<std::size_t>(colourCount, mostColours))};
}

class VstDecoder final : public Decoder {
public:
    explicit VstDecoder(const Source& source) : Decoder(source) { in_.seek(kHeaderSize); }

    ReadResult read(StitchMove& move) override {
        const auto* record = in_.take<3>();
        if (!record)
            return ReadResult::EndOfFile;
        const auto [x, y, code] = *record;
        move.dx = static_cast<std::int8_t>(x);
        move.dy = -static_cast<std::int8_t>(y);
        if (code == kJump) {
            move.state = MoveState::Jump;
        } else if (code == kColourChange) {
            move.makeColourChange();
        } else if (code == kStop) {
            move.makeColourChange();
            move.mark = Mark::Stop;
            if (source_.destination == FormatCode::Qep)
                move.state = MoveState::Stop;
        } else if (code == kTrim) {
            move.mark = Mark::Trim;
        } else if (code == kEndMark) {
            move.mark = Mark::End;
        }
        return ReadResult::Move;
    }

    DesignHeader header() const override { return ReadVstHeader(in_, kColourRoom); }

    std::vector<Rgb> colours(int /*count*/) const override {
        return ReadVstHeader(in_, kQepColourRoom).colours;
    }
};

class VstEncoder final : public Encoder {
public:
    using Encoder::Encoder;

    PassPlan begin() override {
        out_.fill(kHeaderSize, 0);
        return {.keepsTrims = true};
    }

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        if (move.mark == Mark::Stop || move.state == MoveState::Stop) {
            put(kStop, {});
            put(kStitch, move);
        } else if (haltsMachine(move.state)) {
            if (move.moves())
                put(kJump, move);
            put(kColourChange, {});
        } else {
            if (move.mark == Mark::ImpliedTrim || move.state == MoveState::Trim)
                put(kTrim, {});
            put(codeOf(move.state), move);
        }
    }

    void finish(const ConversionState& state) override {
        const Extents& extents = state.travelExtents;
        const std::tm now = platform::localTimeNow();
        HeaderBuilder header(kHeaderSize);
        header.text(0, "VST")
            .text(kNameOffset, platform::utf8ToAnsi(destination_.names.design).substr(0, kNameSize))
            .longs(kWidthOffset, {extents.width(), extents.height()})
            .words(kYearOffset, {now.tm_year + 1900})
            .bytes(kMonthOffset, {now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min})
            .text(kMakerOffset, "HALDN")
            .words(kColourCountOffset, {state.colourNumber})
            .words(kCentreOffset, {-(extents.left + extents.right) / 2, -(extents.top + extents.bottom) / 2})
            .words(kLastPositionOffset, {state.plot.x, state.plot.y});
        CopyColourTable(destination_, state.colourNumber, header, kColoursOffset, kColourRoom);
        out_.patch(0, header);
    }

private:
    static Code codeOf(MoveState state) {
        if (state == MoveState::EndMark)
            return kEndMark;
        return state == MoveState::Jump ? kJump : kStitch;
    }

    void put(Code code, const StitchMove& move) { out_.put(move.dx, -move.dy, code); }
};

}  // namespace

const Codec kVstCodec = codecOf<VstDecoder, VstEncoder>();

}  // namespace zandor::stitchdisc
