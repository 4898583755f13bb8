#include "stitchdisc/discs/fdr3.h"

#include <cstdlib>

#include "platform/text.h"
#include "stitchdisc/discs/block_directory.h"
#include "stitchdisc/discs/fmc.h"
#include "stitchdisc/discs/zsk.h"

namespace zandor::stitchdisc {
namespace {

constexpr int kDirectoryCylinder = 40;  // mid-disc, to keep seeks short
constexpr std::uint8_t kEmpty = 0xFF;

// A directory entry. Its first byte counts the entries of a design from 0.
constexpr std::size_t kNameSize = 8;
constexpr std::size_t kExtensionInName = 9;
constexpr std::size_t kNumberInName = 10;
constexpr std::size_t kBlocksField = 12;
constexpr std::size_t kBlocksPerEntry = 8;
constexpr std::uint16_t kNoBlock = 0xFFFF;
constexpr std::size_t kByteCountField = 28;

// A design's first sector.
constexpr std::size_t kExtentsField = 128;
constexpr std::size_t kStitchCountField = 140;

constexpr std::uint8_t kOtherEndMark = 0x98;

constexpr bool marksUnused(std::uint8_t byte) {
    return byte == kEmpty || byte == kFormatFiller;
}

/// The first four blocks are the directory's cylinder; the others start at the rim and pass over it.
constexpr Track trackOf(int block) {
    const int cylinder = block / 4 - 1;
    const int head = block % 4 / 2;
    if (cylinder < 0)
        return {kDirectoryCylinder, head};
    return {cylinder < kDirectoryCylinder ? cylinder : cylinder + 1, head};
}

std::vector<int> blocksIn(ByteView entry) {
    std::vector<int> blocks;
    for (std::size_t at = kBlocksField; at < kByteCountField; at += 2) {
        const auto block = readLittleEndian<std::uint16_t>(entry, at);
        if (block == kNoBlock)
            break;
        blocks.push_back(block);
    }
    return blocks;
}

constexpr BlockLayout kLayout{
    .directoryTrack = {kDirectoryCylinder, 0},
    .interleave = {1, 6, 11, 16, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12},
    .firstEntry = 0,
    .deletedMark = kEmpty,
    .addingOrder = WriteOrder::LastToFirst,  // a design without its entry 0 is not read
    .sectorsPerBlock = 8,
    .usableBlocks = 256,
    .namedBlocks = 256,
    .trackOf = trackOf,
    .isInUse = [](ByteView entry) { return !marksUnused(entry[0]) && !marksUnused(entry[1]); },
    .blocksIn = blocksIn,
};

/// The counts are signed: a last entry without blocks takes back what the one before overstates.
int lengthOf(const BlockDesign& design) {
    int length = 0;
    for (std::size_t at = kByteCountField; at < design.entries.size(); at += kEntrySize)
        length += readLittleEndian<std::int16_t>(design.entries, at);
    return length;
}

Bytes identityOf(const BlockDirectory& directory, const BlockDesign& design) {
    return BlockDirectory::identityOf(design, directory.sectorAt(design, 1, kUsualTries));
}

/// An FDR3 disc has no label, and to it an FMC or ZSK disc with room to spare looks empty. So it is
/// known by lacking their labels, and before a change both places must have been read.
BlockDirectory readDirectoryToChange(Disc& disc) {
    BlockDirectory directory(disc, kLayout);
    require(!isFmcLabel(disc.read(kFmcLabelSector)) && !isZskLabel(disc.read(kZskLabelSector)));
    directory.requireSound();
    return directory;
}

bool hasOtherLabel(Disc& disc) {
    return isFmcLabel(disc.tryRead(kFmcLabelSector)) || isZskLabel(disc.tryRead(kZskLabelSector));
}

/// Where DSB records end: after the record of the first sector that has an end mark.
std::optional<std::size_t> endOfDsbRecords(ByteView records) {
    for (std::size_t index = 0; index < records.size() / kSectorSize; ++index) {
        const ByteView sector = sectorOf(records, index);
        for (const std::uint8_t mark : {kBarudanEndRecord[0], kOtherEndMark}) {
            if (const auto found = std::ranges::find(sector, mark); found != sector.end())
                return static_cast<std::size_t>(&*found - records.data()) + kRecordSize;
        }
    }
    return std::nullopt;
}

Bytes UFileHeader(const MachineDesign& design) {
    Bytes header(kExtentsField, '0');
    const auto& [minX, maxX, minY, maxY] = design.extents;
    for (const std::int64_t extent : {minX, minY, maxX, maxY})
        appendLittleEndian<std::int16_t>(header, static_cast<std::int16_t>(extent));
    header.resize(kSectorSize);
    writeLittleEndian<std::int32_t>(header, kStitchCountField, stitchesIn(design.records.size()));
    return header;
}

/// Two zeros follow the last stitch byte of a sector that has room for six; the rest looks unwritten.
void fillAfterRecords(Bytes& data) {
    fillLastSector(data, 0x00);
    const auto zeros = std::search_n(data.end() - kSectorSize, data.end(), 6, 0x00);
    if (zeros != data.end())
        std::fill(zeros + 2, data.end(), kFormatFiller);
}

std::string nameOnDisc(std::string_view name, int number) {
    std::string field = leftAligned(platform::utf8ToAnsi(name), kNameSize);
    if (marksUnused(static_cast<std::uint8_t>(field[0])))
        field[0] = '_';  // or the design would be written and never listed
    return field + "U" + twoDigits(number);
}

Bytes entriesFor(std::string_view name, std::span<const int> blocks, std::size_t length) {
    const std::size_t fullEntry = kBlocksPerEntry * kLayout.blockSize();
    Bytes entries;
    for (std::size_t extent = 0; extent < piecesFor(blocks.size(), kBlocksPerEntry); ++extent) {
        entries.push_back(static_cast<std::uint8_t>(extent));
        append(entries, asBytes(name));
        for (std::size_t i = extent * kBlocksPerEntry; i < (extent + 1) * kBlocksPerEntry; ++i)
            appendLittleEndian<std::uint16_t>(entries, i < blocks.size() ? blocks[i] : kNoBlock);
        appendLittleEndian<std::uint16_t>(entries, std::min(fullEntry, length - extent * fullEntry));
        append(entries, Bytes{0x00, kEmpty});
    }
    return entries;
}

}  // namespace

void writeEmptyFdr3Disc(Disc& disc) {
    for (int sector = 1; sector <= kTrackSectors; ++sector)
        require(disc.tryWrite({kLayout.directoryTrack, sector}, Bytes(kSectorSize, kEmpty)));
}

void ListFdr3Directory(Disc& disc, Listing& listing) {
    listing.begin(DiscKind::Fdr3);
    const BlockDirectory directory(disc, kLayout);
    require(directory.designs().empty() || !hasOtherLabel(disc), DiscError::WrongKind);

    std::vector<ListedDesign> designs;
    for (const BlockDesign& design : directory.designs()) {
        const int length = lengthOf(design);
        const std::string size = length < 0 ? "" : sizeText((length - int{kSectorSize}) / int{kRecordSize});
        designs.push_back({design.name, size, identityOf(directory, design)});
    }
    listing.publish("Barudan FDR", std::move(designs), stitchesIn(directory.freeBytes()));
}

MachineDesign ReadFdr3Design(Disc& disc, const Listing& listing, int position) {
    disc.selectMachineSectors();
    const BlockDirectory directory(disc, kLayout);
    const BlockDesign& design = listing.designToRead(DiscKind::Fdr3, position, directory.designs());
    const Bytes header = directory.sectorAt(design, 0, kOneTry);
    require(!header.empty() && design.entries[0] == 0 && lengthOf(design) >= int{kSectorSize});

    const std::size_t length = lengthOf(design) - kSectorSize;
    Bytes records = directory.readData(design, kSectorSize + length);
    records.erase(records.begin(), records.begin() + kSectorSize);
    const bool isDst = design.name[kExtensionInName] == 'E';
    if (const auto end = isDst ? std::nullopt : endOfDsbRecords(records)) {
        records.resize(*end);
    } else {
        require(records.size() >= length);
        records.resize(length);
        append(records, isDst ? codecs::kDstEndRecord : kBarudanEndRecord);
    }

    const auto extent = [&](std::size_t i) {
        return std::abs(readLittleEndian<std::int16_t>(header, kExtentsField + 2 * i));
    };
    return {isDst ? FormatCode::Dst : FormatCode::Dsb,
            {-extent(0), extent(2), -extent(1), extent(3)},
            std::move(records)};
}

void WriteFdr3Design(Disc& disc, const DesignSource& source, std::string_view name) {
    disc.selectMachineSectors();
    BlockDirectory directory = readDirectoryToChange(disc);
    const int number = freeDesignNumber(directory.UsedNumbers(kNumberInName));

    const MachineDesign design = source(FormatCode::Dsb);
    require(directory.freeBytes() >= design.fileLength(), DiscError::NoRoom);
    Bytes data = UFileHeader(design);
    append(data, design.records);
    const std::vector<int> blocks = directory.allocate(data.size());
    const Bytes entries = entriesFor(nameOnDisc(name, number), blocks, data.size());
    fillAfterRecords(data);

    directory.writeData(blocks, data, entries);
    directory.add(entries);
}

void DeleteFdr3Design(Disc& disc, Listing& listing, int position) {
    BlockDirectory directory = readDirectoryToChange(disc);
    directory.remove(listing.designToDelete(DiscKind::Fdr3, position, directory.designs(),
                                            [&](const auto& one) { return identityOf(directory, one); }));
    listing.markDeleted(position, stitchesIn(directory.freeBytes()));
}

}  // namespace zandor::stitchdisc
