#include <algorithm>

#include "codecs/pec_record.h"
#include "design/readers.h"
#include "platform/text.h"

namespace zandor {
namespace {

using codecs::PecRecord;

constexpr std::string_view kMagic = "#PES";

/// How far one axis has strayed from the start point.
class Reach {
public:
    void move(int distance) {
        // Only a damaged file gets this far, and its sums must not overflow.
        constexpr int kFarthest = 1'000'000'000;
        position_ = std::clamp(position_ + distance, -kFarthest, kFarthest);
        forward_ = std::max(forward_, position_);
        backward_ = std::max(backward_, -position_);
    }

    int forward() const { return forward_; }
    int backward() const { return backward_; }
    float span() const { return static_cast<float>(forward_ + backward_); }

private:
    int position_ = 0;
    int forward_ = 0;
    int backward_ = 0;
};

/// The machine's own mark decides, wherever the record stands: a long move without the jump or the
/// trim bit is sewn, and so is the first one or the one after a colour change.
StitchKind kindOf(const PecRecord& record) {
    if (record.kind == PecRecord::Kind::End)
        return StitchKind::End;
    return record.x.flaggedAsJump || record.y.flaggedAsJump ? StitchKind::Jump : StitchKind::Stitch;
}

void AddPesStitch(RecordWriter& writer, const PecRecord& record, StitchKind kind) {
    writer.add(record.x.move, record.y.move, kind);
}

void readColours(DesignRecords& records, ByteView list) {
    if (list.empty())
        return;
    const std::size_t count = (list[0] + 1) & 0xFF;
    records.EmbSummary.Colours = static_cast<int>(count);
    for (const std::uint8_t position : list.subspan(1, std::min(count, list.size() - 1)))
        records.EmbColours.push_back({position});
}

void ReadPecStitches(DesignRecords& records, RecordWriter& writer, ByteView stream) {
    Reach x;
    Reach y;
    while (const auto record = codecs::takePecRecord(stream)) {
        if (record->kind == PecRecord::Kind::ColourChange) {
            writer.add(0, 0, StitchKind::ColourChange);
            continue;
        }
        AddPesStitch(writer, *record, kindOf(*record));
        if (record->kind == PecRecord::Kind::End)
            break;
        x.move(record->x.move);
        y.move(record->y.move);
    }

    DesignSummary& summary = records.EmbSummary;
    summary.Stitches = static_cast<int>(records.EmbStitches.size()) + 1;
    summary.PX = x.forward();
    summary.NX = x.backward();
    summary.PY = y.backward();
    summary.NY = y.forward();
    summary.Width = x.span();
    summary.Height = y.span();
    writer.finish();
}

}  // namespace

bool readPes(DesignRecords& records, ByteView file) {
    RecordWriter writer(records);
    if (!platform::equalIgnoringCase(asText(file).substr(0, kMagic.size()), kMagic))
        return false;
    records.EmbSummary.Kind = ePES;

    const ByteView section =
        bytesFrom(file, readLittleEndian<std::uint32_t>(file, codecs::kPesPecOffsetField));
    if (section.empty())
        return false;
    readColours(records, bytesFrom(section, codecs::kPecColourCountOffset));
    ReadPecStitches(records, writer, bytesFrom(section, codecs::kPecStitchesOffset));
    return true;
}

}  // namespace zandor
