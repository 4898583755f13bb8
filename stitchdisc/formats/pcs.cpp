// Pfaff PCS: a table of threads, and records whose colour changes name its entries.

#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/pfaff_records.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kColourCountOffset = 2;
constexpr std::size_t kColoursOffset = 4;
constexpr std::size_t kEntrySize = 4;

struct ColourList {
    std::vector<Rgb> threads;
    Bytes entries;  ///< of each of the design's colours
};

/// Each thread once. Those that the table has no room for take its first entry.
ColourList PcsColourList(const Destination& destination) {
    ColourList list;
    if (!destination.sourceHasColourTable()) {
        list.threads = threadsOf({}, kPfaffColourRoom - 1);
        for (std::size_t entry = 1; entry < kPfaffColourRoom; ++entry)
            list.entries.push_back(static_cast<std::uint8_t>(entry));
        return list;
    }
    for (const Rgb thread : destination.header.colours) {
        const std::size_t entry = std::ranges::find(list.threads, thread) - list.threads.begin();
        if (entry == list.threads.size() && entry < kPfaffColourRoom)
            list.threads.push_back(thread);
        list.entries.push_back(entry < kPfaffColourRoom ? static_cast<std::uint8_t>(entry) : 0);
    }
    return list;
}

class PcsDecoder final : public PfaffDecoder {
public:
    explicit PcsDecoder(const Source& source)
        : PfaffDecoder(source, ByteOrder::Little,
                       kColoursOffset + kEntrySize * source.in.numberAt<std::uint16_t>(kColourCountOffset)) {}

    ReadResult read(StitchMove& move) override {
        return countReached() ? ReadResult::End : PfaffDecoder::read(move);
    }

    std::vector<Rgb> colours(int /*count*/) const override {
        const std::vector<Rgb> table =
            readColourTable(in_, kColoursOffset, in_.numberAt<std::uint8_t>(kColourCountOffset), kEntrySize);
        std::vector<Rgb> colours;
        for (const std::size_t entry : blockColourNumbers_)
            colours.push_back(entry < table.size() ? table[entry] : Rgb());
        return colours;
    }
};

class PcsEncoder final : public PfaffEncoder {
public:
    explicit PcsEncoder(const Destination& destination)
        : PfaffEncoder(destination, ByteOrder::Little), list_(PcsColourList(destination)) {}

    PassPlan begin() override {
        out_.put(0x32, 0x03, kPfaffColourRoom, 0);
        for (std::size_t entry = 0; entry < kPfaffColourRoom; ++entry) {
            const Rgb thread =
                entry < list_.threads.size() ? list_.threads[entry] : BuildPcmPalette().threads[entry];
            out_.put(thread.red, thread.green, thread.blue, 0);
        }
        beginRecords(0);
        return {};
    }

    void finish(const ConversionState& /*state*/) override { finishRecords(); }

private:
    std::uint8_t colourEntry(int number) const override {
        return number <= std::ssize(list_.entries) ? list_.entries[number - 1] : 0;
    }

    const ColourList list_;
};

}  // namespace

const Codec kPcsCodec = codecOf<PcsDecoder, PcsEncoder>();

}  // namespace zandor::stitchdisc
