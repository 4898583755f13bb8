#pragma once

#include "stitchdisc/discs/listing.h"

// What the two Barudan layouts share: a directory of one track with 128 entries of 32 bytes. An entry
// holds a status byte, a name of eight and three characters and some block numbers, and a long design
// has several entries of one name.
namespace zandor::stitchdisc {

inline constexpr std::size_t kEntrySize = 32;

inline constexpr std::array<std::uint8_t, 3> kBarudanEndRecord = {0xF8, 0x00, 0x00};

/// Where the two layouts differ.
struct BlockLayout {
    Track directoryTrack;
    Interleave interleave;
    std::size_t firstEntry;
    std::uint8_t deletedMark;
    /// The one in which a design that has only some of its entries yet cannot be read as a whole one.
    WriteOrder addingOrder;

    int sectorsPerBlock;
    int usableBlocks;  ///< blocks from here on are never given out
    int namedBlocks;   ///< a block from here on is off the disc

    Track (*trackOf)(int block);
    bool (*isInUse)(ByteView entry);
    std::vector<int> (*blocksIn)(ByteView entry);

    std::size_t blockSize() const { return sectorsPerBlock * kSectorSize; }

    std::vector<SectorAddress> sectorsOf(std::span<const int> blocks) const;
};

struct BlockDesign {
    std::string name;                ///< with the dot
    std::vector<std::size_t> slots;  ///< the numbers of its entries
    Bytes entries;
    std::vector<int> blocks;
};

/// The directory as it is on the disc now. Every failure is a DiscError.
class BlockDirectory {
public:
    BlockDirectory(Disc& disc, const BlockLayout& layout);

    ByteView bytes() const { return bytes_; }
    const std::vector<BlockDesign>& designs() const { return designs_; }

    /// The numbers that the two characters at `offset` of each design's name stand for.
    std::set<int> UsedNumbers(std::size_t offset) const;

    std::size_t freeBytes() const { return freeBlocks().size() * layout_.blockSize(); }

    /// Fails when a design names a block that is off the disc or that is named twice. Nobody can tell
    /// then where its stitches are, so nothing may be written.
    void requireSound() const;

    /// The lowest free blocks that hold so many bytes, which must be free.
    std::vector<int> allocate(std::size_t bytes) const;

    /// The design's sector of that index in its first block; empty when it has none or it does not read.
    Bytes sectorAt(const BlockDesign& design, std::size_t index, int tries) const;

    static Bytes identityOf(const BlockDesign& design, ByteView firstStitches);

    /// The sectors that hold the first `length` bytes of the design, or as many as it has.
    Bytes readData(const BlockDesign& design, std::size_t length) const;

    /// Writes a design's data, once it is clear that its entries will find room too.
    void writeData(std::span<const int> blocks, ByteView data, ByteView entries) const;

    void add(ByteView entries);
    void remove(const BlockDesign& design);

private:
    void parse();
    bool markBlocks(const BlockDesign& design, std::set<int>& BlockUsed) const;
    std::vector<int> freeBlocks() const;
    std::vector<std::size_t> FreeEntries() const;
    ByteView entry(std::size_t slot) const { return bytes().subspan(slot * kEntrySize, kEntrySize); }
    SectorAddress directorySector(std::size_t index) const;
    void save(Bytes changed, WriteOrder order);

    Disc& disc_;
    const BlockLayout& layout_;
    Bytes bytes_;
    std::vector<BlockDesign> designs_;
};

}  // namespace zandor::stitchdisc
