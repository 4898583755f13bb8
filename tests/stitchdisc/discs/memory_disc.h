#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "stitchdisc/drive/medium.h"

namespace zandor::test {

/// A disc that can be looked into, damaged and made to fail.
struct MemoryDisc {
    using Address = stitchdisc::SectorAddress;

    std::map<Address, Bytes> sectors;
    /// Asked before each try; true makes it fail.
    std::function<bool(Address, bool isWrite)> fails = [](Address, bool) { return false; };
    int writes = 0;

    Bytes& at(int cylinder, int head, int sector) { return sectors.at({{cylinder, head}, sector}); }

    /// Puts it into a drive.
    std::unique_ptr<stitchdisc::Medium> insert() { return std::make_unique<Inserted>(*this); }

private:
    class Inserted : public stitchdisc::Medium {
    public:
        explicit Inserted(MemoryDisc& disc) : disc_(disc) {}

        bool isPresent() override { return true; }
        bool commit() override { return true; }

        bool read(stitchdisc::Recording, Address address, std::span<std::uint8_t> sector) override {
            if (disc_.fails(address, false) || !holds(address, sector.size()))
                return false;
            std::ranges::copy(disc_.sectors[address], sector.begin());
            return true;
        }

        bool write(stitchdisc::Recording, Address address, ByteView sector) override {
            if (disc_.fails(address, true) || !holds(address, sector.size()))
                return false;
            disc_.sectors[address].assign(sector.begin(), sector.end());
            ++disc_.writes;
            return true;
        }

        bool format(stitchdisc::Recording recording, stitchdisc::Track track,
                    std::span<const Address> ids) override {
            if (disc_.fails({track, 0}, true))
                return false;
            disc_.sectors.erase(disc_.sectors.lower_bound({track, 0}),
                                disc_.sectors.upper_bound({track, 255}));
            for (const Address& id : ids)
                disc_.sectors[id].assign(recording.sectorSize, stitchdisc::kFormatFiller);
            return true;
        }

    private:
        bool holds(Address address, std::size_t size) const {
            const auto found = disc_.sectors.find(address);
            return found != disc_.sectors.end() && found->second.size() == size;
        }

        MemoryDisc& disc_;
    };
};

}  // namespace zandor::test
