// Pfaff PCM: a list of palette indexes, and records whose colour changes name an index each.

#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/pfaff_records.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kColourCountOffset = 3;
constexpr std::size_t kFirstIndexOffset = 5;
constexpr std::size_t kEntrySize = 2;
constexpr std::size_t kStitchCountOffset = 36;

class PcmDecoder final : public PfaffDecoder {
public:
    explicit PcmDecoder(const Source& source) : PfaffDecoder(source, ByteOrder::Big, kStitchCountOffset) {}

    /// The header lists the first colours, unless it only lists the palette. The records name the rest.
    std::vector<Rgb> colours(int /*count*/) const override {
        const Palette palette = BuildPcmPalette();
        const std::size_t listed =
            std::min<std::size_t>(in_.numberAt<std::uint8_t>(kColourCountOffset), kPfaffColourRoom);
        std::vector<Rgb> colours =
            palette.threadsAt(in_.bytesAt(kFirstIndexOffset, listed * kEntrySize), kEntrySize);
        if (std::ranges::equal(colours, palette.threads))
            colours.clear();
        for (std::size_t i = colours.size(); i < blockColourNumbers_.size(); ++i)
            colours.push_back(palette.threadAt(blockColourNumbers_[i]));
        return colours;
    }
};

class PcmEncoder final : public PfaffEncoder {
public:
    explicit PcmEncoder(const Destination& destination)
        : PfaffEncoder(destination, ByteOrder::Big),
          indexes_(ColourIndexString(destination, BuildPcmPalette(), destination.header.colourCount)) {}

    PassPlan begin() override {
        out_.put(0x32, 0x03, 0, kPfaffColourRoom);
        for (int number = 1; number <= static_cast<int>(kPfaffColourRoom); ++number)
            out_.put(0, colourEntry(number));
        beginRecords(colourEntry(1));
        return {};
    }

    void finish(const ConversionState& /*state*/) override { finishRecords(); }

private:
    std::uint8_t colourEntry(int number) const override {
        return number <= std::ssize(indexes_) ? indexes_[number - 1] : 0;
    }

    const Bytes indexes_;
};

}  // namespace

const Codec kPcmCodec = codecOf<PcmDecoder, PcmEncoder>();

}  // namespace zandor::stitchdisc
