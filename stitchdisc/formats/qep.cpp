// QEP, the interchange format, and QCD, which has its layout but neither colours nor control records.
// A record is a type and an absolute position: the types are the move states, and the three below.

#include "stitchdisc/formats/qep.h"

#include <cmath>

#include "codecs/dst_record.h"
#include "stitchdisc/formats/cnd.h"
#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/text_header.h"

namespace zandor::stitchdisc {
namespace {

constexpr MoveState kIgnoredRecord{4};
constexpr MoveState kStartRecord{5};
constexpr MoveState kEndRecord{6};
constexpr std::uint8_t kTypeBits = 0x1F;

constexpr std::size_t kScreenExtentsOffset = 95;
constexpr std::size_t kColourCountOffset = 103;
constexpr std::size_t kMoveCountOffset = 105;
constexpr std::size_t kEndRecordOffset = 109;
constexpr std::size_t kColoursOffset = 113;
constexpr std::size_t kZeroesOffset = 503;

bool holdsOperands(MoveState type) {
    return (type >= MoveState::CndFirstSetting && type <= MoveState::CndThirdSetting) ||
           type == MoveState::Trim;
}

DesignHeader ReadQepHeader(const ByteReader& in) {
    DesignHeader header = DesignHeader::spanning(readTextHeaderExtents(in));
    header.colourCount = in.numberAt<std::uint16_t>(kColourCountOffset);
    header.colours =
        readColourTable(in, kColoursOffset, std::min<std::size_t>(header.colourCount, kQepColourRoom));
    return header;
}

class QepDecoder final : public Decoder {
public:
    QepDecoder(const Source& source, FormatCode code)
        : Decoder(source),
          hasColours_(code == FormatCode::Qep),
          keepsCndFunctions_(source.destination == FormatCode::Cnd || source.destination == FormatCode::Qep ||
                             source.destination == FormatCode::Qcd),
          keepsStops_(source.destination == FormatCode::Qep) {
        in_.seek(codecs::kDstHeaderSize);
    }

    ReadResult read(StitchMove& move) override {
        const auto* record = in_.take<5>();
        if (!record)
            return ReadResult::EndOfFile;
        const auto type = static_cast<MoveState>((*record)[0] & kTypeBits);
        const Operands fields = {static_cast<std::int16_t>((*record)[1] | (*record)[2] << 8),
                                 static_cast<std::int16_t>((*record)[3] | (*record)[4] << 8)};
        move.state = type;
        if (type > MoveState::Jump)
            return readRarer(fields, move);
        moveTo({fields.first, fields.second}, prevAbs_, move);
        return ReadResult::Move;
    }

    DesignHeader header() const override { return hasColours_ ? ReadQepHeader(in_) : DesignHeader(); }

    std::vector<Rgb> colours(int count) const override {
        return hasColours_ ? header().colours : Decoder::colours(count);
    }

private:
    // Out of line, which keeps read() as light as the common records need it.
    [[gnu::noinline]] ReadResult readRarer(Operands fields, StitchMove& move) {
        const MoveState type = move.state;
        if (type == kIgnoredRecord)
            return ReadResult::Skipped;
        if (type == kStartRecord)
            return ReadResult::StartRecord;
        if (type == kEndRecord)
            return ReadResult::End;
        if (type == MoveState::Control)
            return readControl(fields, move);

        if (holdsOperands(type))
            move.operands = fields;
        else
            moveTo({fields.first, fields.second}, prevAbs_, move);
        if (haltsMachine(type)) {
            move.makeColourChange();
            move.mark = type == MoveState::Stop ? Mark::Stop : Mark::None;
            // Other formats know a colour change only, but another interchange file keeps the stop.
            if (keepsStops_)
                move.state = type;
        } else if (type != MoveState::Special) {
            move.startsColour = type == MoveState::CndColourChange;
            return keepsCndFunctions_ ? ReadResult::Move : cndFunctions_.translate(move);
        }
        return ReadResult::Move;
    }

    ReadResult readControl(Operands fields, StitchMove& move) const {
        const int code = fields.first;
        if (code == kQepFirstCndControl || code == kQepSecondCndControl) {
            move.operands = fields;
            return keepsCndFunctions_ ? ReadResult::Move : ReadResult::Skipped;
        }
        if (code == kQepTrim) {
            move.state = MoveState::Trim;
            move.mark = Mark::Trim;
        } else if (code == kQepEndMark) {
            move.state = MoveState::EndMark;
        } else if (code >= kQepStop && code <= kQepLastNeedle) {
            move.makeColourChange();
            move.mark = code == kQepStop ? Mark::Stop : Mark::None;
            if (code == kQepStop && keepsStops_)
                move.state = MoveState::Stop;
        } else {
            move.state = MoveState::Stitch;
        }
        return ReadResult::Move;
    }

    const bool hasColours_;
    const bool keepsCndFunctions_;
    const bool keepsStops_;
    CndFunctions cndFunctions_;
    Point prevAbs_;
};

class QepEncoder final : public Encoder {
public:
    QepEncoder(const Destination& destination, FormatCode code)
        : Encoder(destination), isInterchange_(code == FormatCode::Qep) {}

    PassPlan begin() override {
        out_.fill(codecs::kDstHeaderSize, ' ');
        put(kStartRecord, 0, 0);
        return {.keepsTrims = true};
    }

    void write(const StitchMove& move, const ConversionState& state) override {
        if (move.mark != Mark::None && isInterchange_)
            writeMark(move);
        if (move.state < MoveState::CndSwitchOn)
            shown_.include(state.plot);
        else if (move.state == MoveState::EndMark) {
            writeEndMark();
            return;
        }
        if (move.operands)
            put(move.state, move.operands->first, move.operands->second);
        else
            put(move.state, state.plot.x, state.plot.y);
    }

    void finish(const ConversionState& state) override {
        const auto endRecord = static_cast<std::int64_t>(out_.position());
        put(kEndRecord, 0, 0);

        HeaderBuilder header(textHeader(destination_.names, state, TextHeaderUse::Interchange));
        header
            .words(kScreenExtentsOffset,
                   {screenX(shown_.right), screenX(shown_.left), screenY(shown_.bottom), screenY(shown_.top)})
            .words(kColourCountOffset, {state.colourNumber})
            .longs(kMoveCountOffset, {state.moveCount + 3})
            .longs(kEndRecordOffset, {endRecord - 4})
            .longs(kZeroesOffset, {0, 0});
        if (isInterchange_)
            CopyColourTable(destination_, state.colourNumber, header, kColoursOffset, kQepColourRoom);
        out_.patch(0, header);
    }

private:
    // The pixel on a screen of 640 by 480 that has the start point in its middle.
    static long screenX(int x) { return std::lrint(x / 3.8 + 320); }
    static long screenY(int y) { return std::lrint(y / 4.0 + 240); }

    [[gnu::cold]] void writeMark(const StitchMove& move) {
        if (move.mark == Mark::End)
            put(MoveState::Control, kQepEndMark, 0);
        else if (move.mark != Mark::Stop && move.state != MoveState::Trim)  // those say it themselves
            put(MoveState::Control, kQepTrim, 0);
    }

    // Its number is no record type: a reader would take the low bits for a CND function.
    [[gnu::cold]] void writeEndMark() {
        if (isInterchange_)
            put(MoveState::Control, kQepEndMark, 0);
    }

    void put(MoveState type, int x, int y) { out_.put(type, x, x >> 8, y, y >> 8); }

    const bool isInterchange_;
    Extents shown_;
};

}  // namespace

const Codec kQepCodec = codecOf<QepDecoder, QepEncoder, FormatCode::Qep>();
const Codec kQcdCodec = codecOf<QepDecoder, QepEncoder, FormatCode::Qcd>();

}  // namespace zandor::stitchdisc
