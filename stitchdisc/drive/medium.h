#pragma once

#include <compare>
#include <memory>
#include <span>

#include "platform/files.h"

namespace zandor::stitchdisc {

inline constexpr int kCylinders = 80;
inline constexpr int kHeads = 2;

/// What formatting leaves in a sector. Every directory here reads it as unused.
inline constexpr std::uint8_t kFormatFiller = 0xE5;

/// One side of a cylinder.
struct Track {
    int cylinder = 0;
    int head = 0;

    friend constexpr auto operator<=>(const Track&, const Track&) = default;
};

struct SectorAddress {
    Track track;
    int sector = 1;  ///< counted from 1

    friend constexpr auto operator<=>(const SectorAddress&, const SectorAddress&) = default;
};

enum class Density { Double, High };

/// How the tracks of a disc are recorded. A disc answers only when it is asked in its own way.
struct Recording {
    std::size_t sectorSize = 512;
    Density density = Density::Double;

    constexpr int sectorsPerTrack() const {
        return (sectorSize == 256 ? 16 : 9) * (density == Density::High ? 2 : 1);
    }

    friend constexpr bool operator==(const Recording&, const Recording&) = default;
};

inline constexpr Recording kMachineRecording{256, Density::Double};
inline constexpr Recording kDos720Recording{512, Density::Double};
inline constexpr Recording kDos1440Recording{512, Density::High};

/// The disc in a drive, for the length of one operation. Each call is a single try that answers
/// whether it worked.
class Medium {
public:
    virtual ~Medium() = default;

    /// False while the drive is empty.
    virtual bool isPresent() = 0;

    virtual bool read(Recording recording, SectorAddress address, std::span<std::uint8_t> sector) = 0;
    virtual bool write(Recording recording, SectorAddress address, ByteView sector) = 0;

    /// Lays out the sectors with these IDs, in this order, and fills them with kFormatFiller.
    virtual bool format(Recording recording, Track track, std::span<const SectorAddress> ids) = 0;

    /// Makes what was written last; nothing may follow. Without it an image file stays as it was.
    virtual bool commit() = 0;
};

/// True for a name that ends in ".dsk", ".imd" or ".img". Any other names a device.
bool isImageFile(const Path& path);

/// Null for a device that cannot be opened. A missing image is an empty drive until it is formatted.
std::unique_ptr<Medium> openMedium(const Path& path);

}  // namespace zandor::stitchdisc
