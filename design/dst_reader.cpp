#include <algorithm>
#include <charconv>

#include "codecs/dst_record.h"
#include "design/palette.h"
#include "design/readers.h"
#include "platform/text.h"

namespace zandor {
namespace {

using codecs::DstKind;

constexpr std::string_view kTag = "LA:";
constexpr std::size_t kRecordSize = sizeof(codecs::DstRecord);

struct Field {
    std::size_t offset;
    std::size_t size;
};

constexpr Field kStitchCount = {23, 8};
constexpr Field kColourChanges = {34, 4};
constexpr Field kRight = {41, 6};
constexpr Field kLeft = {50, 6};
constexpr Field kUp = {59, 6};
constexpr Field kDown = {68, 6};

/// The text header. What a cut-off file lacks reads as 0.
class DstHeaderText {
public:
    explicit DstHeaderText(ByteView file) : text_(asText(file)) {}

    bool hasTag() const { return platform::equalIgnoringCase(text_.substr(0, kTag.size()), kTag); }

    /// The digits at the field's start, whatever follows them.
    int leadingNumber(Field field) const {
        const std::string_view text = textOf(field);
        unsigned value = 0;
        std::from_chars(text.begin(), text.end(), value);
        return static_cast<int>(value);
    }

    /// 0 unless the whole field is a number.
    int number(Field field) const {
        std::string_view text = textOf(field);
        if (text.starts_with('+'))
            text.remove_prefix(1);
        int value = 0;
        return std::from_chars(text.begin(), text.end(), value).ptr == text.end() ? value : 0;
    }

private:
    std::string_view textOf(Field field) const {
        return platform::trimmed(text_.substr(std::min(field.offset, text_.size()), field.size));
    }

    std::string_view text_;
};

StitchKind kindOf(std::uint8_t third) {
    switch (codecs::dstKind(third)) {
        case DstKind::Stitch:
            return StitchKind::Stitch;
        case DstKind::Jump:
            return StitchKind::Jump;
        case DstKind::ColourChange:
            return StitchKind::ColourChange;
        default:
            return StitchKind::Other;
    }
}

/// The file's y points up, the records' down.
void AddDstStitch(RecordWriter& writer, ByteView record, StitchKind kind) {
    const auto move = codecs::DecodeDstRecord(record[0], record[1], record[2]);
    writer.add(move.dx, -move.dy, kind);
}

/// Answers the number of colour changes. The end record is one, so that is the number of blocks.
int readRecords(RecordWriter& writer, ByteView stream) {
    int colourChanges = 0;
    for (std::size_t at = 0; at + kRecordSize <= stream.size(); at += kRecordSize) {
        const std::uint8_t third = stream[at + 2];
        const StitchKind kind = kindOf(third);
        // The first record only takes the needle to where the design starts.
        if (at != 0)
            AddDstStitch(writer, stream.subspan(at, kRecordSize), kind);
        if (kind == StitchKind::ColourChange)
            ++colourChanges;
        if (third == codecs::kDstEndRecord.back())
            break;
    }
    return colourChanges;
}

std::vector<TPESCollorList> blockColours(std::size_t blocks, std::span<const Rgb> RgbColours) {
    std::vector<TPESCollorList> colours(blocks);
    for (std::size_t block = 0; block < blocks; ++block) {
        colours[block].Pos = static_cast<std::uint8_t>(
            block < RgbColours.size() ? ColourToPaletteIndex(RgbColours[block]) : block + 1);
    }
    return colours;
}

}  // namespace

bool readDst(DesignRecords& records, ByteView file, std::span<const Rgb> RgbColours) {
    RecordWriter writer(records);
    const DstHeaderText header(file);
    if (!header.hasTag())
        return false;

    // The header's counts may lie, so the lists are sized by what the file has room for.
    const ByteView stream = file.subspan(std::min(codecs::kDstHeaderSize, file.size()));
    const std::size_t room = stream.size() / kRecordSize;
    const std::size_t blocks = std::max(header.number(kColourChanges) + 1, 0);
    records.EmbStitches.reserve(room);
    records.EmbColours = blockColours(std::min(blocks, room + 1), RgbColours);

    DesignSummary& summary = records.EmbSummary;
    summary.Kind = eDST;
    summary.Stitches = header.leadingNumber(kStitchCount);
    summary.Colours = readRecords(writer, stream);
    summary.PX = header.number(kRight);
    summary.NX = header.number(kLeft);
    summary.PY = header.number(kUp);
    summary.NY = header.number(kDown);
    summary.Width = static_cast<float>(summary.PX + summary.NX);
    summary.Height = static_cast<float>(summary.PY + summary.NY);
    writer.finish();
    return true;
}

}  // namespace zandor
