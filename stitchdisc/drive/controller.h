#pragma once

#include <functional>
#include <map>

#include "stitchdisc/drive/medium.h"

namespace zandor::stitchdisc {

inline constexpr std::int16_t kSectorBufferLength = 1092;

/// What a sector call answers when it has worked.
inline constexpr int kSectorDone = 99;

inline constexpr std::uint8_t kSizeCode256 = 1;
inline constexpr std::uint8_t kSizeCode512 = 2;

/// The floppy controller: raw sectors of the disc in each drive (0 is A), one try a call. A drive is
/// opened when it is first used and stays open until commit() or release().
class FloppyController {
public:
    /// Answers null, or throws FileError, for a drive whose sectors cannot be reached.
    using Opener = std::function<std::unique_ptr<Medium>(std::uint8_t drive)>;

    explicit FloppyController(Opener opener) : opener_(std::move(opener)) {}

    /// The sector's bytes are at the start of the buffer.
    int ReadSector32(std::uint8_t drive, std::uint8_t* buffer, std::int16_t length, std::uint8_t sector,
                     std::uint8_t cylinder, std::uint8_t head);
    int WriteSector32(std::uint8_t drive, const std::uint8_t* buffer, std::int16_t length,
                      std::uint8_t sector, std::uint8_t cylinder, std::uint8_t head);

    /// The buffer starts with 17 IDs of four bytes (cylinder, head, sector, size code), of which the track
    /// gets as many as it has room for.
    int FormatTrack32(std::uint8_t drive, const std::uint8_t* buffer, std::int16_t length,
                      std::uint8_t cylinder, std::uint8_t head, std::uint8_t sizeCode);

    void SetVector25632() { recording_.sectorSize = 256; }
    void SetVector51232() { recording_.sectorSize = 512; }
    void SetDiscDSDD32() { recording_.density = Density::Double; }
    void SetDiscDSHD32() { recording_.density = Density::High; }

    /// The vector is the choice of sector size. (0, 0) is the system's own choice, 512 bytes.
    void SaveVector32(std::int16_t& first, std::int16_t& second) const;
    void RestoreVector32(std::int16_t first, std::int16_t second);
    void ResetDiscController32() { SetDiscDSDD32(); }

    // Whole 720 KB DOS discs. These count the drives from 1, and answer true when they have worked.
    bool OpenDisk(int driveNumber);
    bool FormatDSDD();
    bool WriteDiskV(int cylinder, int sector, int head, std::span<const std::uint8_t, 512> buffer);
    void CloseDisk() { openDisk_ = nullptr; }

    bool holdsDisc(std::uint8_t drive);

    /// Makes what was written last, and answers whether it could.
    bool commit();

    /// Lets go of the drives, so that the next call finds whichever disc is in them by then.
    void release();

private:
    Medium* medium(std::uint8_t drive);

    Opener opener_;
    std::map<std::uint8_t, std::unique_ptr<Medium>> media_;
    Medium* openDisk_ = nullptr;
    Recording recording_;
};

}  // namespace zandor::stitchdisc
