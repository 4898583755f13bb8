#include "stitchdisc/drive/controller.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zandor::stitchdisc {
namespace {

constexpr int kSectorFailed = 0;
constexpr int kIdSize = 4;

int resultOf(bool worked) {
    return worked ? kSectorDone : kSectorFailed;
}

}  // namespace

int FloppyController::ReadSector32(std::uint8_t drive, std::uint8_t* buffer, std::int16_t length,
                                   std::uint8_t sector, std::uint8_t cylinder, std::uint8_t head) {
    Medium* disc = medium(drive);
    return resultOf(disc != nullptr && std::cmp_greater_equal(length, recording_.sectorSize) &&
                    disc->read(recording_, {{cylinder, head}, sector}, {buffer, recording_.sectorSize}));
}

int FloppyController::WriteSector32(std::uint8_t drive, const std::uint8_t* buffer, std::int16_t length,
                                    std::uint8_t sector, std::uint8_t cylinder, std::uint8_t head) {
    Medium* disc = medium(drive);
    return resultOf(disc != nullptr && std::cmp_greater_equal(length, recording_.sectorSize) &&
                    disc->write(recording_, {{cylinder, head}, sector}, {buffer, recording_.sectorSize}));
}

int FloppyController::FormatTrack32(std::uint8_t drive, const std::uint8_t* buffer, std::int16_t length,
                                    std::uint8_t cylinder, std::uint8_t head, std::uint8_t sizeCode) {
    const Recording recording{sizeCode == kSizeCode256 ? 256U : 512U, recording_.density};
    const int idBytes = recording.sectorsPerTrack() * kIdSize;
    Medium* disc = medium(drive);
    if (disc == nullptr || length < idBytes || (sizeCode != kSizeCode256 && sizeCode != kSizeCode512))
        return kSectorFailed;

    std::vector<SectorAddress> ids;
    for (const std::uint8_t* id = buffer; id < buffer + idBytes; id += kIdSize)
        ids.push_back({{id[0], id[1]}, id[2]});
    return resultOf(disc->format(recording, {cylinder, head}, ids));
}

void FloppyController::SaveVector32(std::int16_t& first, std::int16_t& second) const {
    first = recording_.sectorSize == 256 ? kSizeCode256 : 0;
    second = 0;
}

void FloppyController::RestoreVector32(std::int16_t first, std::int16_t /*second*/) {
    recording_.sectorSize = first == kSizeCode256 ? 256 : 512;
}

bool FloppyController::OpenDisk(int driveNumber) {
    openDisk_ = medium(static_cast<std::uint8_t>(driveNumber - 1));
    return openDisk_ != nullptr;
}

bool FloppyController::FormatDSDD() {
    for (int side = 0; side < kCylinders * kHeads; ++side) {
        const Track track{side / kHeads, side % kHeads};
        std::vector<SectorAddress> ids;
        for (int sector = 1; sector <= kDos720Recording.sectorsPerTrack(); ++sector)
            ids.push_back({track, sector});
        if (openDisk_ == nullptr || !openDisk_->format(kDos720Recording, track, ids))
            return false;
    }
    return true;
}

bool FloppyController::WriteDiskV(int cylinder, int sector, int head,
                                  std::span<const std::uint8_t, 512> buffer) {
    return openDisk_ != nullptr && openDisk_->write(kDos720Recording, {{cylinder, head}, sector}, buffer);
}

bool FloppyController::holdsDisc(std::uint8_t drive) {
    Medium* disc = medium(drive);
    return disc != nullptr && disc->isPresent();
}

bool FloppyController::commit() {
    CloseDisk();
    try {
        return std::ranges::all_of(std::exchange(media_, {}),
                                   [](const auto& entry) { return !entry.second || entry.second->commit(); });
    } catch (const FileError&) {
        return false;
    }
}

void FloppyController::release() {
    CloseDisk();
    media_.clear();
}

Medium* FloppyController::medium(std::uint8_t drive) {
    const auto [entry, isFirstUse] = media_.try_emplace(drive);
    try {
        if (isFirstUse)
            entry->second = opener_(drive);
    } catch (const FileError&) {
        // An image that cannot be read is a drive that does not answer.
    }
    return entry->second.get();
}

}  // namespace zandor::stitchdisc
