// Lists, reads and changes a disc of the layout DISC_KIND whose sectors come from the input, each as it
// is first asked for: a length, a filler for the rest of the sector, and that many bytes.

#include <map>

#include "stitchdisc/discs/layouts.h"

namespace zandor::stitchdisc {
namespace {

class FuzzedDisc : public Medium {
public:
    explicit FuzzedDisc(ByteView input) : input_(input) {}

    bool isPresent() override { return true; }
    bool commit() override { return true; }
    bool format(Recording, Track, std::span<const SectorAddress>) override { return false; }

    bool read(Recording, SectorAddress address, std::span<std::uint8_t> sector) override {
        const auto [place, isNew] = sectors_.try_emplace(address);
        if (isNew)
            place->second = nextSector();
        std::ranges::copy(place->second, sector.begin());
        return address.track.cylinder < kCylinders;
    }

    bool write(Recording, SectorAddress address, ByteView sector) override {
        if (address.track.cylinder >= kCylinders || address.sector < 1 || address.sector > kTrackSectors)
            __builtin_trap();
        sectors_[address].assign(sector.begin(), sector.end());
        return true;
    }

private:
    Bytes nextSector() {
        if (input_.size() < 2)
            return Bytes(kSectorSize, kFormatFiller);
        const ByteView given = input_.subspan(2, std::min<std::size_t>(input_[0], input_.size() - 2));
        Bytes sector(given.begin(), given.end());
        sector.resize(kSectorSize, input_[1]);
        input_ = input_.subspan(2 + given.size());
        return sector;
    }

    ByteView input_;
    std::map<SectorAddress, Bytes> sectors_;
};

void tolerate(const std::function<void()>& routine) {
    try {
        routine();
    } catch (const DiscError&) {
        // A result code is the right answer to a damaged disc.
    }
}

void exercise(ByteView input) {
    FloppyController controller([&](std::uint8_t) { return std::make_unique<FuzzedDisc>(input); });
    Disc disc(controller, 0, [] {});
    disc.selectMachineSectors();
    const Layout& layout = layoutOf(DiscKind::DISC_KIND);
    const auto source = [](FormatCode format) { return MachineDesign{format, {}, Bytes(6'000, 0x80)}; };

    Listing listing;
    tolerate([&] { layout.list(disc, listing); });
    for (const int position : {1, 2, 3})
        tolerate([&] { layout.read(disc, listing, position); });
    tolerate([&] { layout.write(disc, source, "FUZZ"); });
    tolerate([&] { layout.remove(disc, listing, 1); });
}

}  // namespace
}  // namespace zandor::stitchdisc

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zandor::stitchdisc::exercise({data, size});
    return 0;
}
