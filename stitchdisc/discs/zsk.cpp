#include "stitchdisc/discs/zsk.h"

namespace zandor::stitchdisc {
namespace {

constexpr int kClusters = 640;
constexpr int kClusterSectors = 4;
constexpr std::size_t kClusterSize = kClusterSectors * kSectorSize;
constexpr int kFirstDataCluster = 9;
constexpr int kUsualDirectoryCluster = 8;
constexpr int kSpareCluster = 7;  // in the system area, and left empty by formatting

// The table has the successor of each cluster. The places of the system area's clusters hold its header.
constexpr int kFirstTableSector = 12;
constexpr std::size_t kTableSectors = 5;
constexpr int kFreeCountPlace = 0;
constexpr int kFreeHeadPlace = 1;
constexpr int kDirectoryPlace = 4;

// The directory: two kept bytes, the used length, a pointer for each design, four zeros, the entries.
constexpr std::size_t kUsedLengthField = 2;  // it and the pointers count from here
constexpr std::size_t kPointersField = 4;
constexpr std::size_t kEntrySize = 20;
constexpr std::size_t kMostDesigns = 46;

constexpr std::size_t kLeadingZeros = 2;  // before a design's records
constexpr int kStitchesPerCluster = 333;
constexpr std::uint8_t kEndMark = 0x90;

int wordAt(ByteView bytes, std::size_t offset) {
    return readLittleEndian<std::int16_t>(bytes, offset);
}

void appendWords(Bytes& bytes, std::initializer_list<std::size_t> words) {
    for (const std::size_t word : words)
        appendLittleEndian<std::uint16_t>(bytes, static_cast<std::uint16_t>(word));
}

struct Table {
    Bytes bytes;

    int operator[](int place) const { return wordAt(bytes, 2 * place); }
    void set(int place, int value) {
        writeLittleEndian<std::int16_t>(bytes, 2 * place, static_cast<std::int16_t>(value));
    }
};

struct Entry {
    explicit Entry(ByteView stored) : bytes(stored.begin(), stored.end()), name(std::to_string(number())) {}

    int number() const { return wordAt(bytes, 0); }
    int length() const { return wordAt(bytes, 2); }
    int ZskFirstCluster() const { return wordAt(bytes, 4); }
    int ZskLastCluster() const { return wordAt(bytes, 6); }

    Bytes bytes;
    std::string name;
};

std::vector<SectorAddress> sectorsOf(std::span<const int> clusters) {
    std::vector<SectorAddress> sectors;
    for (const int cluster : clusters) {
        for (int i = 1; i <= kClusterSectors; ++i)
            sectors.push_back({{cluster / 8, cluster / 4 % 2}, cluster % 4 * kClusterSectors + i});
    }
    return sectors;
}

std::vector<SectorAddress> sectorsOf(int cluster) {
    require(cluster >= 0 && cluster < kClusters);
    return sectorsOf(std::array{cluster});
}

SectorAddress tableSector(std::size_t index) {
    return {{0, 0}, kFirstTableSector + static_cast<int>(index)};
}

/// The table's sectors share one budget of failures.
void transferTableSector(int& failures, const std::function<bool()>& once) {
    while (!once())
        require(++failures < kUsualTries);
}

Table ReadZskTable(Disc& disc) {
    Table table;
    int failures = 0;
    for (std::size_t index = 0; index < kTableSectors; ++index) {
        transferTableSector(failures, [&] {
            append(table.bytes, disc.tryRead(tableSector(index), kOneTry));
            return table.bytes.size() > index * kSectorSize;
        });
    }
    return table;
}

Bytes ReadZskCluster(Disc& disc, int cluster) {
    const std::vector<SectorAddress> sectors = sectorsOf(cluster);
    for (int attempt = 0; attempt < kFirstSectorTries; ++attempt) {
        Bytes bytes;
        for (std::size_t i = 0; i < sectors.size() && bytes.size() == i * kSectorSize; ++i)
            append(bytes, disc.tryRead(sectors[i], kOneTry));
        if (bytes.size() == kClusterSize)
            return bytes;
    }
    throw DiscError(DiscError::Failed);
}

void WriteZskCluster(Disc& disc, ByteView bytes, int cluster) {
    const std::vector<SectorAddress> sectors = sectorsOf(cluster);
    for (int attempt = 0; attempt < kUsualTries; ++attempt) {
        std::size_t done = 0;
        while (done < sectors.size() && disc.tryWrite(sectors[done], sectorOf(bytes, done), kOneTry))
            ++done;
        if (done == sectors.size())
            return;
    }
    throw DiscError(DiscError::Failed);
}

constexpr std::size_t usedLength(std::size_t designs) {
    return 6 + (2 + kEntrySize) * designs;
}

std::vector<Entry> entriesIn(ByteView directory) {
    std::vector<Entry> entries;
    for (std::size_t at = kPointersField; wordAt(directory, at) > 0; at += 2) {
        const std::size_t start = kUsedLengthField + wordAt(directory, at);
        if (start + kEntrySize > directory.size() || wordAt(directory, start) == 0)
            break;
        entries.emplace_back(directory.subspan(start, kEntrySize));
    }
    return entries;
}

Bytes directoryOf(ByteView keptBytes, const std::vector<Entry>& entries) {
    Bytes directory{keptBytes[0], keptBytes[1]};
    appendWords(directory, {usedLength(entries.size())});
    for (std::size_t i = 0; i < entries.size(); ++i)
        appendWords(directory, {usedLength(entries.size()) - kEntrySize * (entries.size() - i)});
    appendWords(directory, {0, 0});
    for (const Entry& entry : entries)
        append(directory, entry.bytes);
    directory.resize(kClusterSize);
    return directory;
}

/// The table and the directory as they are on the disc now.
class Volume {
public:
    explicit Volume(Disc& disc)
        : disc_(disc),
          ZskTable(ReadZskTable(disc)),
          ZskDirectory(ReadZskCluster(disc, ZskDirectoryCluster())),
          entries_(entriesIn(ZskDirectory)) {}

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t freeBytes() const { return std::max(ZskTable[kFreeCountPlace], 0) * kClusterSize; }

    std::vector<int> clustersOf(const Entry& entry) const {
        std::vector<int> clusters = chain(entry.ZskFirstCluster(), entry.length());
        require(!clusters.empty() && clusters.back() == entry.ZskLastCluster());
        return clusters;
    }

    Bytes identityOf(const Entry& entry) const {
        Bytes identity = entry.bytes;
        if (isDataCluster(entry.ZskFirstCluster()))
            append(identity, disc_.tryRead(sectorsOf(entry.ZskFirstCluster())[0]));
        return identity;
    }

    /// Fails unless every entry was found and no cluster has two uses. A change would spread the damage.
    void requireSound() const {
        require(entries_.size() <= kMostDesigns);
        require(wordAt(ZskDirectory, kUsedLengthField) == static_cast<int>(usedLength(entries_.size())));
        require(sectorsOf(ZskDirectoryCluster())[0].track != kZskLabelSector.track);
        std::set<int> used{ZskDirectoryCluster()};
        const auto claim = [&](const std::vector<int>& clusters) {
            for (const int cluster : clusters)
                require(used.insert(cluster).second);
        };
        claim(chain(ZskFreeHead(), ZskTable[kFreeCountPlace]));
        for (const Entry& entry : entries_)
            claim(clustersOf(entry));
    }

    /// `data` is a whole number of sectors, and there is room for it.
    void add(int number, ByteView data) {
        const int length = static_cast<int>(piecesFor(data.size(), kClusterSize));
        const std::vector<int> clusters = chain(ZskFreeHead(), length);
        disc_.writeSectors(sectorsOf(clusters), data);

        Table table = ZskTable;
        table.set(kFreeCountPlace, ZskTable[kFreeCountPlace] - length);
        table.set(kFreeHeadPlace, ZskTable[clusters.back()]);
        table.set(clusters.back(), 0);
        WriteZskTable(table, WriteOrder::FirstToLast);  // the free chain moves on before it is cut

        Bytes entry;
        for (const int word : {number, length, clusters.front(), clusters.back()})
            appendWords(entry, {static_cast<std::size_t>(word)});
        entry.resize(kEntrySize);
        std::vector<Entry> entries = entries_;
        entries.emplace_back(entry);
        writeDirectory(std::move(entries));
    }

    /// `entry` is one of entries(). Its clusters become the head of the free chain.
    void remove(const Entry& entry) {
        const Entry removed = entry;
        std::vector<Entry> entries = entries_;
        entries.erase(entries.begin() + (&entry - entries_.data()));
        writeDirectory(std::move(entries));

        Table table = ZskTable;
        table.set(kFreeCountPlace, ZskTable[kFreeCountPlace] + removed.length());
        table.set(kFreeHeadPlace, removed.ZskFirstCluster());
        table.set(removed.ZskLastCluster(), ZskFreeHead());
        WriteZskTable(table, WriteOrder::LastToFirst);  // the chains are joined before the head moves
    }

private:
    static bool isDataCluster(int cluster) { return cluster >= kFirstDataCluster && cluster < kClusters; }

    int ZskDirectoryCluster() const { return ZskTable[kDirectoryPlace]; }
    int ZskFreeHead() const { return ZskTable[kFreeHeadPlace]; }

    /// Fails for a chain that loops, leaves the data area or ends early.
    std::vector<int> chain(int cluster, int length) const {
        require(length >= 0);
        std::vector<int> clusters;
        for (std::set<int> seen; std::ssize(clusters) < length; cluster = ZskTable[cluster]) {
            require(isDataCluster(cluster) && seen.insert(cluster).second);
            clusters.push_back(cluster);
        }
        return clusters;
    }

    void WriteZskTable(const Table& table, WriteOrder order) {
        int failures = 0;
        for (const std::size_t index : changedSectors(ZskTable.bytes, table.bytes, order))
            transferTableSector(failures, [&] {
                return disc_.tryWrite(tableSector(index), sectorOf(table.bytes, index), kOneTry);
            });
        ZskTable = table;
    }

    /// One sector of the table switches from the old directory to the whole new one.
    void moveDirectoryTo(int cluster) {
        WriteZskCluster(disc_, ZskDirectory, cluster);
        Table table = ZskTable;
        table.set(kDirectoryPlace, cluster);
        WriteZskTable(table, WriteOrder::FirstToLast);
    }

    /// Every change shifts all entries, so a directory of several sectors that was overwritten only in
    /// part would lose designs that had nothing to do with it. Such a one goes by way of a spare cluster.
    void writeDirectory(std::vector<Entry> entries) {
        const std::size_t longest = kUsedLengthField + usedLength(std::max(entries.size(), entries_.size()));
        ZskDirectory = directoryOf(ZskDirectory, entries);
        entries_ = std::move(entries);

        const int home = ZskDirectoryCluster();
        if (home == kSpareCluster) {
            moveDirectoryTo(kUsualDirectoryCluster);  // an interrupted change has left it there
        } else if (longest <= kSectorSize) {
            WriteZskCluster(disc_, ZskDirectory, home);
        } else {
            const Bytes spare = ReadZskCluster(disc_, kSpareCluster);
            moveDirectoryTo(kSpareCluster);
            moveDirectoryTo(home);
            WriteZskCluster(disc_, spare, kSpareCluster);
        }
    }

    Disc& disc_;
    Table ZskTable;
    Bytes ZskDirectory;
    std::vector<Entry> entries_;
};

Volume readVolumeToChange(Disc& disc) {
    require(isZskLabel(disc.read(kZskLabelSector)));
    Volume volume(disc);
    volume.requireSound();
    return volume;
}

/// Appends one sector's share of the records and answers whether they end in it. Besides the end mark,
/// machines end a design with 0x91, with three zeros or with 0xF1, which count in this order.
bool appendUpToEnd(Bytes& records, ByteView chunk) {
    constexpr std::size_t kNone = std::string_view::npos;
    const std::string_view text = asText(chunk);
    const std::size_t standIn = text.find('\x91');
    const std::size_t stop = standIn != kNone ? standIn : text.find(std::string_view("\0\0\0", 3));

    std::size_t kept = 0;  // stays 0 while the records go on
    if (const std::size_t mark = text.find(static_cast<char>(kEndMark)); mark != kNone)
        kept = mark + 1;
    else if (stop != kNone)
        kept = stop;
    else if (const std::size_t closing = text.find('\xF1'); closing != kNone)
        kept = closing + 1;

    append(records, kept > 0 ? chunk.first(kept) : chunk);
    if (kept > 0 && standIn != kNone)
        records.push_back(kEndMark);
    return kept > 0;
}

}  // namespace

bool isZskLabel(ByteView sector) {
    return asText(sector).starts_with("ZSK");
}

void writeEmptyZskDisc(Disc& disc) {
    Bytes system;
    append(system, asBytes("ZSK-DISK  KS"));
    append(system, Bytes{1, 0, 0, 0, 1, 0, 1});
    fillLastSector(system, 0x00);

    appendWords(system, {kClusters - kFirstDataCluster, kFirstDataCluster, kClusters - 1, 1,
                         kUsualDirectoryCluster, kUsualDirectoryCluster, 0, 0, 0});
    for (std::size_t next = kFirstDataCluster + 1; next <= kClusters; ++next)
        appendWords(system, {next % kClusters});

    for (std::size_t i = 0; i <= kTableSectors; ++i)
        require(disc.tryWrite({kZskLabelSector.track, kZskLabelSector.sector + static_cast<int>(i)},
                              sectorOf(system, i)));
    require(
        disc.tryWrite(sectorsOf(kUsualDirectoryCluster)[0], sectorOf(directoryOf(Bytes{0x00, 0x40}, {}), 0)));
}

void ListZskDirectory(Disc& disc, Listing& listing) {
    listing.begin(DiscKind::Zsk);
    const Volume volume(disc);
    if (!volume.entries().empty()) {
        const Bytes label = disc.tryRead(kZskLabelSector);
        require(label.empty() || isZskLabel(label), DiscError::WrongKind);
    }

    std::vector<ListedDesign> designs;
    for (const Entry& entry : volume.entries()) {
        const std::string size = entry.length() < 0 ? "" : sizeText(entry.length() * kStitchesPerCluster);
        designs.push_back({entry.name, size, volume.identityOf(entry)});
    }
    listing.publish("ZSK (Zangs)", std::move(designs), stitchesIn(volume.freeBytes()));
}

MachineDesign ReadZskDesign(Disc& disc, const Listing& listing, int position) {
    disc.selectMachineSectors();
    const Volume volume(disc);
    const Entry& entry = listing.designToRead(DiscKind::Zsk, position, volume.entries());
    const std::vector<SectorAddress> sectors = sectorsOf(volume.clustersOf(entry));
    disc.read(sectors[0], kOneTry);

    const Bytes data = disc.readSectors(sectors);
    MachineDesign design{FormatCode::Dsz};
    for (std::size_t index = 0; index < sectors.size(); ++index) {
        if (appendUpToEnd(design.records, sectorOf(data, index).subspan(index == 0 ? kLeadingZeros : 0)))
            return design;
    }
    throw DiscError(DiscError::Failed);
}

void WriteZskDesign(Disc& disc, const DesignSource& source, std::string_view /*name*/) {
    disc.selectMachineSectors();
    Volume volume = readVolumeToChange(disc);
    std::set<int> UsedNumbers;
    for (const Entry& entry : volume.entries())
        UsedNumbers.insert(entry.number());
    const int number = freeDesignNumber(UsedNumbers);

    const MachineDesign design = source(FormatCode::Dsz);
    require(volume.entries().size() < kMostDesigns && volume.freeBytes() >= design.fileLength(),
            DiscError::NoRoom);
    Bytes data(kLeadingZeros);
    append(data, design.records);
    fillLastSector(data, 0x00);
    volume.add(number, data);
}

void DeleteZskDesign(Disc& disc, Listing& listing, int position) {
    Volume volume = readVolumeToChange(disc);
    volume.remove(listing.designToDelete(DiscKind::Zsk, position, volume.entries(),
                                         [&](const Entry& entry) { return volume.identityOf(entry); }));
    listing.markDeleted(position, stitchesIn(volume.freeBytes()));
}

}  // namespace zandor::stitchdisc
