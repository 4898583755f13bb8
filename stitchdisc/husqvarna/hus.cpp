#include <array>

#include "stitchdisc/husqvarna/compression.h"
#include "stitchdisc/husqvarna/formats.h"

// A header, the colour indexes, and three compressed streams: record i is byte i of each.
namespace zandor::stitchdisc::husqvarna {
namespace {

constexpr std::uint32_t kSignature = 0x00C8AF5B;
constexpr std::uint32_t kOtherSignature = 0x00C8FC5D;

constexpr std::size_t kRecordCountOffset = 4;
constexpr std::size_t kColourCountOffset = 8;
constexpr std::size_t kStreamStartsOffset = 20;
constexpr std::size_t kColoursOffset = 42;

/// What an index stands for that the machines' list lacks: light yellow.
constexpr std::uint8_t kUnlistedColour = 20;

constexpr int kLongestMove = 127;
constexpr std::uint8_t kEndAttribute = 0x90;
/// In the order of Action.
constexpr std::array<std::uint8_t, 4> kAttributes = {0x80, 0x81, 0x88, 0x84};

/// The attributes, the moves along x and the moves along y.
using Streams = std::array<Bytes, 3>;

Action actionOf(std::uint8_t attribute) {
    const auto found = std::ranges::find(kAttributes, attribute);
    if (found == kAttributes.end())
        throw Failure(Result::Damaged, "a record is of no known kind");
    return static_cast<Action>(found - kAttributes.begin());
}

std::size_t streamStart(ByteView file, std::size_t stream) {
    return readLittleEndian<std::uint32_t>(file, kStreamStartsOffset + stream * sizeof(std::uint32_t));
}

Streams readStreams(ByteView file) {
    const std::size_t count = readLittleEndian<std::uint32_t>(file, kRecordCountOffset);
    if (count > kMostRecords || count > file.size() * kGreatestExpansion)
        throw Failure(Result::Damaged, "the file cannot hold as many records as it says");

    Streams streams;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const std::size_t start = streamStart(file, i);
        const std::size_t end = i + 1 < streams.size() ? streamStart(file, i + 1) : file.size();
        if (start < kColoursOffset || start > end || end > file.size())
            throw Failure(Result::Damaged, "a stream lies outside the file");
        streams[i] = expand(file.subspan(start, end - start), count);
    }
    return streams;
}

std::vector<std::uint8_t> readColours(ByteView file) {
    const std::size_t room = (streamStart(file, 0) - kColoursOffset) / sizeof(std::uint16_t);
    std::vector<std::uint8_t> colours(
        std::min<std::size_t>(readLittleEndian<std::uint32_t>(file, kColourCountOffset), room));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto index = readLittleEndian<std::uint16_t>(file, kColoursOffset + i * sizeof(std::uint16_t));
        colours[i] = index < kColourCount ? static_cast<std::uint8_t>(index) : kUnlistedColour;
    }
    return colours;
}

Streams streamsOf(const Design& design) {
    Streams streams;
    const auto write = [&](std::uint8_t attribute, int dx, int dy) {
        requireRoomAfter(streams[0].size());
        streams[0].push_back(attribute);
        streams[1].push_back(static_cast<std::uint8_t>(dx));
        streams[2].push_back(static_cast<std::uint8_t>(dy));
    };
    for (const Step& step : design.steps) {
        splitStep(step, kLongestMove, [&](const Step& piece) {
            write(kAttributes[static_cast<std::size_t>(piece.action)], piece.dx, piece.dy);
        });
    }
    write(kEndAttribute, 0, 0);
    return streams;
}

}  // namespace

Design decodeHus(ByteView file) {
    const auto signature = readLittleEndian<std::uint32_t>(file, 0);
    if (signature != kSignature && signature != kOtherSignature)
        throw Failure(Result::Damaged, "the file is no HUS design");

    const auto [attributes, xMoves, yMoves] = readStreams(file);
    Design design;
    design.colours = readColours(file);
    // Some programs write no end record.
    for (std::size_t i = 0; i < attributes.size() && attributes[i] != kEndAttribute; ++i)
        design.add(actionOf(attributes[i]), static_cast<std::int8_t>(xMoves[i]),
                   static_cast<std::int8_t>(yMoves[i]));
    return design;
}

// The name field stays empty, as it is in nearly all files.
Bytes encodeHus(const Design& design, std::string_view /*name*/) {
    const Streams streams = streamsOf(design);
    const std::size_t blocks = design.blockCount();
    const codecs::DstExtents extents = design.extents();

    Bytes file;
    appendLittleEndian<std::uint32_t>(file, kSignature);
    appendLittleEndian<std::uint32_t>(file, fitted<std::uint32_t>(streams[0].size()));
    appendLittleEndian<std::uint32_t>(file, fitted<std::uint32_t>(blocks));
    for (const std::int64_t extent : {extents.maxX, extents.maxY, extents.minX, extents.minY})
        appendLittleEndian<std::int16_t>(file, fitted<std::int16_t>(extent));
    file.resize(kColoursOffset);
    for (std::size_t block = 0; block < blocks; ++block)
        appendLittleEndian<std::uint16_t>(file, design.colourOf(block));

    for (std::size_t i = 0; i < streams.size(); ++i) {
        writeLittleEndian<std::uint32_t>(file, kStreamStartsOffset + i * sizeof(std::uint32_t),
                                         fitted<std::uint32_t>(file.size()));
        append(file, compress(streams[i]));
    }
    return file;
}

}  // namespace zandor::stitchdisc::husqvarna
