#include "stitchdisc/discs/disc.h"

#include <algorithm>

namespace zandor::stitchdisc {
namespace {

constexpr int kFormatIds = 17;

/// The addresses at the front that share a track.
std::span<const SectorAddress> leadingTrack(std::span<const SectorAddress> addresses) {
    const auto other =
        std::ranges::find_if(addresses, [&](auto at) { return at.track != addresses[0].track; });
    return {addresses.begin(), other};
}

}  // namespace

void Disc::selectMachineSectors() {
    controller_.SetVector25632();
    controller_.SetDiscDSDD32();
}

bool Disc::attempt(SectorAddress address, int tries, const std::function<int(SectorRequest&)>& call) {
    request_.Cylinder = static_cast<std::uint8_t>(address.track.cylinder);
    request_.Head = static_cast<std::uint8_t>(address.track.head);
    request_.Sector = static_cast<std::uint8_t>(address.sector);
    bool worked = false;
    while (!worked && tries-- > 0)
        worked = call(request_) == kSectorDone;
    yield_();
    return worked;
}

Bytes Disc::tryRead(SectorAddress address, int tries) {
    const bool worked = attempt(address, tries, [this](SectorRequest& r) {
        return controller_.ReadSector32(drive_, r.Buffer.data(), r.BufferLength, r.Sector, r.Cylinder,
                                        r.Head);
    });
    return worked ? Bytes(request_.Buffer.begin(), request_.Buffer.begin() + kSectorSize) : Bytes();
}

bool Disc::tryWrite(SectorAddress address, ByteView sector, int tries) {
    std::ranges::copy(sector, request_.Buffer.begin());
    return attempt(address, tries, [this](SectorRequest& r) {
        return controller_.WriteSector32(drive_, r.Buffer.data(), r.BufferLength, r.Sector, r.Cylinder,
                                         r.Head);
    });
}

Bytes Disc::read(SectorAddress address, int tries) {
    Bytes sector = tryRead(address, tries);
    require(!sector.empty());
    return sector;
}

void Disc::format(Track track, std::uint8_t sizeCode) {
    request_.SizeCode = sizeCode;
    require(attempt({track}, kUsualTries, [this](SectorRequest& r) {
        auto id = r.Buffer.begin();
        for (std::uint8_t sector = 1; sector <= kFormatIds; ++sector)
            id = std::ranges::copy(std::array{r.Cylinder, r.Head, sector, r.SizeCode}, id).out;
        return controller_.FormatTrack32(drive_, r.Buffer.data(), r.BufferLength, r.Cylinder, r.Head,
                                         r.SizeCode);
    }));
}

void Disc::ReadTrack(Track track, TrackCells& cells) {
    for (const int sector : kTrackOrder) {
        if (Bytes& cell = cells[sector - 1]; !cell.empty())
            cell = read({track, sector});
    }
}

void Disc::WriteTrack(Track track, const TrackCells& cells) {
    for (const int sector : kTrackOrder) {
        if (const Bytes& cell = cells[sector - 1]; !cell.empty())
            require(tryWrite({track, sector}, cell));
    }
}

Bytes Disc::readSectors(std::span<const SectorAddress> addresses) {
    Bytes data;
    while (!addresses.empty()) {
        // Only these: a bad sector of a neighbour on the same track must not cost this design.
        const auto run = leadingTrack(addresses);
        TrackCells cells;
        for (const SectorAddress& address : run)
            cells[address.sector - 1].resize(kSectorSize);
        ReadTrack(run[0].track, cells);
        for (const SectorAddress& address : run)
            append(data, cells[address.sector - 1]);
        addresses = addresses.subspan(run.size());
    }
    return data;
}

void Disc::writeSectors(std::span<const SectorAddress> addresses, ByteView data) {
    addresses = addresses.first(data.size() / kSectorSize);
    for (std::size_t done = 0; done < addresses.size();) {
        const auto run = leadingTrack(addresses.subspan(done));
        TrackCells cells;
        for (const SectorAddress& address : run)
            append(cells[address.sector - 1], sectorOf(data, done++));
        WriteTrack(run[0].track, cells);
    }
}

std::vector<std::size_t> changedSectors(ByteView before, ByteView after, WriteOrder order) {
    std::vector<std::size_t> changed;
    for (std::size_t index = 0; index < after.size() / kSectorSize; ++index) {
        if (!std::ranges::equal(sectorOf(before, index), sectorOf(after, index)))
            changed.push_back(index);
    }
    if (order == WriteOrder::LastToFirst)
        std::ranges::reverse(changed);
    return changed;
}

}  // namespace zandor::stitchdisc
