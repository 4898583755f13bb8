#pragma once

#include <random>

#include "stitchdisc/discs/formatting.h"
#include "stitchdisc/discs/layouts.h"
#include "tests/stitchdisc/discs/memory_disc.h"

namespace zandor::test {

/// `count` records in a machine's coding, the end record among them.
inline Bytes machineRecords(stitchdisc::FormatCode format, int count, unsigned seed) {
    const bool isDsz = format == stitchdisc::FormatCode::Dsz;
    std::minstd_rand random(seed + 1);
    const auto upTo = [&](unsigned most) { return static_cast<std::uint8_t>(random() % (most + 1)); };
    Bytes records;
    while (--count > 0) {
        const auto control = static_cast<std::uint8_t>(0x80 | upTo(3) << 5 | upTo(1));
        const std::uint8_t dy = upTo(1) * upTo(121);  // often 0, as the end of a design is
        const std::uint8_t dx = upTo(1) * upTo(121);
        append(records, isDsz ? Bytes{dy, dx, control} : Bytes{control, dy, dx});
    }
    append(records, isDsz ? Bytes{0x00, 0x00, 0x90} : Bytes{0xF8, 0x00, 0x00});
    return records;
}

/// A freshly formatted disc in a drive. The routines answer result codes; positions count from 1.
class Rig {
public:
    explicit Rig(stitchdisc::DiscKind kind) : kind(kind) { format(); }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    int format() {
        return resultOf([&] { FormatDiscKind(disc, kind); });
    }

    int list() {
        return resultOf([&] { layoutOf(kind).list(disc, listing); });
    }

    /// Leaves the design's records in `written`.
    int write(int records, unsigned seed = 1, std::string_view name = "FLOWERS") {
        const auto source = [&](stitchdisc::FormatCode format) {
            written = machineRecords(format, records, seed);
            return stitchdisc::MachineDesign{
                format, {.minX = -10, .maxX = 300, .minY = -20, .maxY = 40}, written};
        };
        return resultOf([&] { layoutOf(kind).write(disc, source, name); });
    }

    /// Leaves the design in `fetched`.
    int read(int position) {
        fetched = {};
        return resultOf([&] { fetched = layoutOf(kind).read(disc, listing, position); });
    }

    int remove(int position) {
        return resultOf([&] { layoutOf(kind).remove(disc, listing, position); });
    }

    stitchdisc::DiscKind kind;
    MemoryDisc medium;
    stitchdisc::FloppyController controller{[this](std::uint8_t) { return medium.insert(); }};
    stitchdisc::Disc disc{controller, 0, [] {}};
    stitchdisc::Listing listing;
    Bytes written;
    stitchdisc::MachineDesign fetched;

private:
    static int resultOf(const std::function<void()>& routine) {
        try {
            routine();
            return 0;
        } catch (const stitchdisc::DiscError& error) {
            return error.code();
        }
    }
};

}  // namespace zandor::test
