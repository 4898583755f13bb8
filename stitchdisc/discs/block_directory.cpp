#include "stitchdisc/discs/block_directory.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kEntries = 128;
constexpr int kFirstDataBlock = 2;

std::string nameIn(ByteView entry) {
    return std::string(asText(entry.subspan(1, 8))) + "." + std::string(asText(entry.subspan(9, 3)));
}

}  // namespace

std::vector<SectorAddress> BlockLayout::sectorsOf(std::span<const int> blocks) const {
    std::vector<SectorAddress> sectors;
    for (const int block : blocks) {
        const int first = block * sectorsPerBlock % kTrackSectors;
        for (int i = 0; i < sectorsPerBlock; ++i)
            sectors.push_back({trackOf(block), interleave[first + i]});
    }
    return sectors;
}

BlockDirectory::BlockDirectory(Disc& disc, const BlockLayout& layout) : disc_(disc), layout_(layout) {
    for (std::size_t index = 0; index < kTrackSectors; ++index)
        append(bytes_, disc_.read(directorySector(index), index == 0 ? kFirstSectorTries : kUsualTries));
    parse();
}

void BlockDirectory::parse() {
    designs_.clear();
    for (std::size_t slot = layout_.firstEntry; slot < kEntries; ++slot) {
        if (!layout_.isInUse(entry(slot)))
            continue;
        const std::string name = nameIn(entry(slot));
        auto design = std::ranges::find(designs_, name, &BlockDesign::name);
        if (design == designs_.end())
            design = designs_.insert(design, {name});
        design->slots.push_back(slot);
        append(design->entries, entry(slot));
        std::ranges::copy_if(layout_.blocksIn(entry(slot)), std::back_inserter(design->blocks),
                             [](int block) { return block != 0; });
    }
}

std::set<int> BlockDirectory::UsedNumbers(std::size_t offset) const {
    std::set<int> numbers;
    for (const BlockDesign& design : designs_)
        numbers.insert(leadingNumber(design.name.substr(offset, 2)));
    return numbers;
}

/// Answers whether each of the design's blocks is a data block that was not marked yet.
bool BlockDirectory::markBlocks(const BlockDesign& design, std::set<int>& BlockUsed) const {
    bool isSound = true;
    for (const int block : design.blocks)
        isSound &= BlockUsed.insert(block).second && block >= kFirstDataBlock && block < layout_.namedBlocks;
    return isSound;
}

void BlockDirectory::requireSound() const {
    std::set<int> BlockUsed;
    for (const BlockDesign& design : designs_)
        require(markBlocks(design, BlockUsed));
}

std::vector<int> BlockDirectory::freeBlocks() const {
    std::set<int> BlockUsed;
    for (const BlockDesign& design : designs_)
        markBlocks(design, BlockUsed);
    std::vector<int> blocks;
    for (int block = kFirstDataBlock; block < layout_.usableBlocks; ++block) {
        if (!BlockUsed.contains(block))
            blocks.push_back(block);
    }
    return blocks;
}

std::vector<std::size_t> BlockDirectory::FreeEntries() const {
    std::vector<std::size_t> slots;
    for (std::size_t slot = layout_.firstEntry; slot < kEntries; ++slot) {
        if (!layout_.isInUse(entry(slot)))
            slots.push_back(slot);
    }
    return slots;
}

std::vector<int> BlockDirectory::allocate(std::size_t bytes) const {
    std::vector<int> blocks = freeBlocks();
    blocks.resize(piecesFor(bytes, layout_.blockSize()));
    return blocks;
}

Bytes BlockDirectory::sectorAt(const BlockDesign& design, std::size_t index, int tries) const {
    if (design.blocks.empty() || design.blocks[0] >= layout_.namedBlocks)
        return {};
    return disc_.tryRead(layout_.sectorsOf(design.blocks)[index], tries);
}

Bytes BlockDirectory::identityOf(const BlockDesign& design, ByteView firstStitches) {
    Bytes identity = design.entries;
    append(identity, firstStitches);
    return identity;
}

Bytes BlockDirectory::readData(const BlockDesign& design, std::size_t length) const {
    std::set<int> BlockUsed;
    require(markBlocks(design, BlockUsed));
    std::vector<SectorAddress> sectors = layout_.sectorsOf(design.blocks);
    sectors.resize(std::min(sectors.size(), piecesFor(length, kSectorSize)));
    return disc_.readSectors(sectors);
}

void BlockDirectory::writeData(std::span<const int> blocks, ByteView data, ByteView entries) const {
    require(FreeEntries().size() >= entries.size() / kEntrySize, DiscError::NoRoom);
    disc_.writeSectors(layout_.sectorsOf(blocks), data);
}

void BlockDirectory::add(ByteView entries) {
    const std::vector<std::size_t> slots = FreeEntries();
    Bytes changed = bytes_;
    for (std::size_t i = 0; i < entries.size() / kEntrySize; ++i)
        std::ranges::copy(entries.subspan(i * kEntrySize, kEntrySize), &changed[slots[i] * kEntrySize]);
    save(std::move(changed), layout_.addingOrder);
}

void BlockDirectory::remove(const BlockDesign& design) {
    Bytes changed = bytes_;
    for (const std::size_t slot : design.slots)
        changed[slot * kEntrySize] = layout_.deletedMark;
    const bool addsFromFirst = layout_.addingOrder == WriteOrder::FirstToLast;
    save(std::move(changed), addsFromFirst ? WriteOrder::LastToFirst : WriteOrder::FirstToLast);
}

SectorAddress BlockDirectory::directorySector(std::size_t index) const {
    return {layout_.directoryTrack, layout_.interleave[index]};
}

void BlockDirectory::save(Bytes changed, WriteOrder order) {
    std::vector<std::size_t> written;
    for (const std::size_t index : changedSectors(bytes_, changed, order)) {
        if (!disc_.tryWrite(directorySector(index), sectorOf(changed, index))) {
            // Take back what can be, so that the directory does not describe part of a design.
            while (!written.empty() &&
                   disc_.tryWrite(directorySector(written.back()), sectorOf(bytes_, written.back())))
                written.pop_back();
            throw DiscError(DiscError::Failed);
        }
        written.push_back(index);
    }
    bytes_ = std::move(changed);
    parse();
}

}  // namespace zandor::stitchdisc
