#include "stitchdisc/discs/fmc.h"

#include <cmath>
#include <cstdlib>

#include "stitchdisc/discs/block_directory.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::string_view kLabel = "FILE    DIR";
constexpr std::uint8_t kUnused = 0xE5;

// A directory entry.
constexpr std::size_t kNumberInName = 1;
constexpr std::size_t kExtentField = 12;
constexpr std::size_t kRecordCountField = 15;
constexpr std::size_t kClustersField = 16;
constexpr std::size_t kClustersPerEntry = 16;

// The index: 36 records in the first five logical sectors of its track.
constexpr Track kIndexTrack{2, 1};
constexpr std::size_t kIndexSize = 1152;
constexpr std::size_t kIndexRecordSize = 32;
constexpr std::size_t kIndexKeySize = 3;

// A design's first sector.
constexpr std::size_t kCountField = 4;  // three pairs of decimal digits, the leading pair last
constexpr std::size_t kCountDigits = 6;
constexpr std::size_t kDigitCountField = 7;
constexpr std::size_t kExtentsField = 8;
constexpr std::size_t kTitleField = 32;
constexpr std::size_t kTitleSize = 24;
constexpr std::size_t kHeaderSize = 126;

constexpr BlockLayout kLayout{
    .directoryTrack = kFmcLabelSector.track,
    .interleave = kTrackOrder,
    .firstEntry = 1,  // after the label
    .deletedMark = kUnused,
    .addingOrder = WriteOrder::FirstToLast,  // the header's count shows that later clusters are missing
    .sectorsPerBlock = kTrackSectors,
    .usableBlocks = 156,  // the rest lie on cylinders 80 and 81, which are never formatted
    .namedBlocks = 160,
    .trackOf =
        [](int cluster) {
            return Track{cluster / 2 + 2, cluster % 2};
        },
    .isInUse = [](ByteView entry) { return entry[0] != kUnused && entry[1] != kUnused; },
    .blocksIn =
        [](ByteView entry) {
            const ByteView places = entry.subspan(kClustersField);
            return std::vector<int>(places.begin(), std::ranges::find(places, 0xFF));
        },
};

BlockDirectory readFmcDirectory(Disc& disc, DiscError::Code withoutLabel = DiscError::Failed) {
    BlockDirectory directory(disc, kLayout);
    require(isFmcLabel(directory.bytes()), withoutLabel);
    return directory;
}

std::string ReadFmcIndex(Disc& disc, DiscError::Code unreadable = DiscError::Failed) {
    std::string index;
    for (std::size_t i = 0; i < piecesFor(kIndexSize, kSectorSize); ++i) {
        const Bytes sector = disc.tryRead({kIndexTrack, kTrackOrder[i]});
        require(!sector.empty(), unreadable);
        index += asText(sector);
    }
    return index.substr(0, kIndexSize);
}

void WriteFmcIndex(Disc& disc, std::string_view index) {
    Bytes sectors(index.begin(), index.end());
    fillLastSector(sectors, kUnused);
    for (std::size_t i = 0; i < sectors.size() / kSectorSize; ++i)
        require(disc.tryWrite({kIndexTrack, kTrackOrder[i]}, sectorOf(sectors, i)));
}

void removeFromIndex(std::string& index, std::string_view name) {
    for (std::size_t at = 0; at < index.size(); at += kIndexRecordSize) {
        if (index.compare(at, kIndexKeySize, name.substr(0, kIndexKeySize)) == 0)
            index.replace(at, kIndexRecordSize, kIndexRecordSize, ' ');
    }
}

/// The index fills from its end, and a full one stays as it is.
void addToIndex(std::string& index, const std::string& number) {
    const std::string record = leftAligned("A" + number + "     FMC " + number, kIndexRecordSize);
    removeFromIndex(index, record);  // one that an interrupted write has left
    for (std::size_t end = index.size(); end > 0; end -= kIndexRecordSize) {
        if (index[end - kIndexRecordSize] == ' ') {
            index.replace(end - kIndexRecordSize, kIndexRecordSize, record);
            return;
        }
    }
}

/// Digits, unless the sector is damaged.
std::string stitchCountIn(ByteView header) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string digits;
    for (std::size_t at = kDigitCountField; at-- > kCountField;)
        digits += {kHexDigits[header[at] >> 4], kHexDigits[header[at] & 0x0F]};
    return digits.substr(0, header[kDigitCountField]);
}

Bytes FmcHeaderSector(const MachineDesign& design, const std::string& number) {
    Bytes header(kExtentsField);
    std::string digits = std::to_string(design.records.size() / kRecordSize);
    header[kDigitCountField] = static_cast<std::uint8_t>(digits.size());
    digits.resize(kCountDigits, '0');
    for (std::size_t i = 0; i < kCountDigits; i += 2)
        header[kDigitCountField - 1 - i / 2] =
            static_cast<std::uint8_t>((digits[i] - '0') << 4 | (digits[i + 1] - '0'));

    const auto& [minX, maxX, minY, maxY] = design.extents;
    for (const std::int64_t extent : {minX, maxX, minY, maxY})
        appendLittleEndian<std::int16_t>(header, static_cast<std::int16_t>(-extent));
    header.resize(kTitleField);
    append(header, asBytes(leftAligned("FMC " + number, kTitleSize)));
    header.resize(kHeaderSize);
    return header;
}

Bytes sectorsOf(const MachineDesign& design, const std::string& number) {
    Bytes data = FmcHeaderSector(design, number);
    append(data, design.records);
    if (data.size() <= kSectorSize) {
        fillLastSector(data, kUnused);
        return data;
    }
    // A last sector that holds only the tail of the end record gets an end mark of its own.
    if (const std::size_t tail = data.size() % kSectorSize; tail != 0 && tail < kRecordSize)
        data[data.size() - tail] = kBarudanEndRecord[0];
    fillLastSector(data, 0x00);
    return data;
}

/// The last entry says how much of the file is left for it, in records of 128 bytes.
void noteRemainder(Bytes& entry, std::size_t bytesLeft) {
    constexpr double kUncounted = 352;
    double records = (static_cast<double>(bytesLeft) - kUncounted) / 128;
    if (records > 255) {
        records = std::max(records - 256, 0.0);
        entry[kExtentField] = static_cast<std::uint8_t>(std::nearbyint(records / 255) + 1);
    }
    entry[kRecordCountField] = static_cast<std::uint8_t>(std::nearbyint(records));
}

Bytes entriesFor(const std::string& number, std::span<const int> clusters, std::size_t fileLength) {
    Bytes entries;
    for (std::size_t done = 0; done < clusters.size(); done += kClustersPerEntry) {
        const auto own = clusters.subspan(done, std::min(kClustersPerEntry, clusters.size() - done));
        Bytes entry{0x00};
        append(entry, asBytes("A" + number + "     DAT"));
        entry.resize(kEntrySize);
        std::ranges::copy(own, &entry[kClustersField]);
        if (own.size() == kClustersPerEntry) {
            entry[kExtentField] = 3;
            entry[kRecordCountField] = 0x80;
        } else {
            noteRemainder(entry, fileLength - done * kLayout.blockSize());
        }
        append(entries, entry);
    }
    return entries;
}

}  // namespace

bool isFmcLabel(ByteView sector) {
    return !sector.empty() && asText(sector.subspan(1)).starts_with(kLabel);
}

void writeEmptyFmcDisc(Disc& disc) {
    Bytes label{0x00};
    append(label, asBytes(kLabel));
    append(label, Bytes{0x00, 0x00, 0x00, 0x09, 0x01});
    label.resize(kEntrySize);
    fillLastSector(label, kUnused);
    require(disc.tryWrite(kFmcLabelSector, label));
    WriteFmcIndex(disc, std::string(kIndexSize, ' '));
}

void ListFmcDirectory(Disc& disc, Listing& listing) {
    listing.begin(DiscKind::Fmc);
    ReadFmcIndex(disc, DiscError::WrongKind);
    const BlockDirectory directory = readFmcDirectory(disc, DiscError::WrongKind);

    std::vector<ListedDesign> designs;
    for (const BlockDesign& design : directory.designs()) {
        const Bytes header = directory.sectorAt(design, 0, kOneTry);
        require(!header.empty() || design.blocks.empty());
        const std::string count = header.empty() ? "0" : stitchCountIn(header);
        designs.push_back({design.name, rightAligned(count, 8), BlockDirectory::identityOf(design, header)});
    }
    listing.publish("Barudan FMC", std::move(designs), stitchesIn(directory.freeBytes()));
}

MachineDesign ReadFmcDesign(Disc& disc, const Listing& listing, int position) {
    disc.selectMachineSectors();
    const BlockDirectory directory = readFmcDirectory(disc);
    const BlockDesign& design = listing.designToRead(DiscKind::Fmc, position, directory.designs());
    const Bytes header = directory.sectorAt(design, 0, kOneTry);
    require(!header.empty());
    const std::string count = stitchCountIn(header);
    require(count.find_first_not_of("0123456789") == std::string::npos);

    const std::size_t length = kHeaderSize + leadingNumber(count) * kRecordSize;
    Bytes data = directory.readData(design, length);
    require(data.size() >= length);
    data.resize(length);

    const auto extent = [&](std::size_t i) {
        return std::abs(readLittleEndian<std::int16_t>(header, kExtentsField + 2 * i));
    };
    return {FormatCode::Dsb,
            {-extent(0), extent(1), -extent(2), extent(3)},
            Bytes(data.begin() + kHeaderSize, data.end())};
}

void WriteFmcDesign(Disc& disc, const DesignSource& source, std::string_view /*name*/) {
    disc.selectMachineSectors();
    std::string FmcIndex = ReadFmcIndex(disc);
    BlockDirectory directory = readFmcDirectory(disc);
    directory.requireSound();
    const std::string number = twoDigits(freeDesignNumber(directory.UsedNumbers(kNumberInName)));

    const MachineDesign design = source(FormatCode::Dsb);
    require(directory.freeBytes() >= design.fileLength(), DiscError::NoRoom);
    const Bytes data = sectorsOf(design, number);
    const std::vector<int> clusters = directory.allocate(data.size());
    const Bytes entries = entriesFor(number, clusters, design.fileLength());
    addToIndex(FmcIndex, number);

    // The directory goes last: a failure before it leaves the disc's old contents valid.
    directory.writeData(clusters, data, entries);
    WriteFmcIndex(disc, FmcIndex);
    directory.add(entries);
}

void DeleteFmcDesign(Disc& disc, Listing& listing, int position) {
    std::string FmcIndex = ReadFmcIndex(disc);
    BlockDirectory directory = readFmcDirectory(disc);
    directory.requireSound();
    const auto identityOf = [&](const BlockDesign& design) {
        return BlockDirectory::identityOf(design, directory.sectorAt(design, 0, kUsualTries));
    };
    const BlockDesign& design =
        listing.designToDelete(DiscKind::Fmc, position, directory.designs(), identityOf);
    removeFromIndex(FmcIndex, design.name);
    WriteFmcIndex(disc, FmcIndex);
    directory.remove(design);
    listing.markDeleted(position, stitchesIn(directory.freeBytes()));
}

}  // namespace zandor::stitchdisc
