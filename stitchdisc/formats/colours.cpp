#include "stitchdisc/formats/colours.h"

#include "codecs/rgb_side_file.h"

namespace zandor::stitchdisc {

std::vector<Rgb> threadsOf(std::span<const Rgb> table, int count) {
    const std::span<const Rgb> standIns = BuildPecPalette().threads;
    std::vector<Rgb> threads(count);
    for (std::size_t i = 0; i < threads.size(); ++i)
        threads[i] = i < table.size() ? table[i] : standIns[i % standIns.size()];
    return threads;
}

Bytes ColourIndexString(FormatCode source, const Palette& palette, std::span<const Rgb> table, int count) {
    const bool inPaletteOrder = source == FormatCode::Dsz || source == FormatCode::BarudanU;
    Bytes indexes;
    for (const Rgb thread : threadsOf(table, count)) {
        const auto next = static_cast<std::uint8_t>(indexes.size() % (palette.threads.size() - 1) + 1);
        indexes.push_back(inPaletteOrder ? next : palette.nearestIndex(thread));
    }
    return indexes;
}

Bytes ColourIndexString(const Destination& destination, const Palette& palette, int count) {
    return ColourIndexString(destination.source, palette, destination.header.colours, count);
}

std::vector<Rgb> readColourTable(const ByteReader& in, std::uint64_t offset, std::size_t count,
                                 std::size_t entrySize) {
    const Bytes table = in.bytesAt(offset, count * entrySize);
    std::vector<Rgb> colours;
    for (std::size_t at = 0; at < table.size(); at += entrySize)
        colours.push_back({table[at], table[at + 1], table[at + 2]});
    return colours;
}

void CopyColourTable(const Destination& destination, int count, HeaderBuilder& header, std::size_t offset,
                     std::size_t room) {
    const std::vector<Rgb> colours = destination.sourceColours(count);
    for (std::size_t i = 0; i < std::min(colours.size(), room); ++i)
        header.bytes(offset + 3 * i, {colours[i].red, colours[i].green, colours[i].blue});
}

std::optional<SideFile> rgbSideFile(const Destination& destination, int count) {
    if (!destination.sourceHasColourTable())
        return std::nullopt;
    return SideFile{".RGB", codecs::encodeRgbSideFile(threadsOf(destination.header.colours, count))};
}

}  // namespace zandor::stitchdisc
