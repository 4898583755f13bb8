#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "stitchdisc/drive/clock.h"
#include "stitchdisc/drive/controller.h"

namespace zandor::stitchdisc {

/// Ends a disc operation with a result code for the client.
class DiscError : public std::runtime_error {
public:
    enum Code : std::int16_t {
        Failed = 1,     ///< a sector did not read or write, or what it holds is damaged
        NoDesign = 2,   ///< none on the disc, none at that position, or no source to write
        WrongKind = 3,  ///< of disc, or of FormatType
        NotReady = 4,
        NoFreeNumber = 4,
        NoRoom = 5,
        DriveNotReady = 71,  ///< for a file on it
    };

    explicit DiscError(std::int16_t code)
        : std::runtime_error("disc result " + std::to_string(code)), code_(code) {}

    std::int16_t code() const { return code_; }

private:
    std::int16_t code_;
};

inline void require(bool condition, DiscError::Code otherwise = DiscError::Failed) {
    if (!condition)
        throw DiscError(otherwise);
}

inline constexpr std::size_t kSectorSize = kMachineRecording.sectorSize;
inline constexpr int kTrackSectors = kMachineRecording.sectorsPerTrack();

inline constexpr int kOneTry = 1;
inline constexpr int kUsualTries = 3;
inline constexpr int kFirstSectorTries = 4;  ///< one more, while the motor comes up to speed

/// The physical sectors of a track in the order in which they are used.
using Interleave = std::array<int, kTrackSectors>;
inline constexpr Interleave kTrackOrder = {1, 4, 7, 10, 13, 16, 3, 6, 9, 12, 15, 2, 5, 8, 11, 14};

/// The sectors of one track by their number less one. An empty cell takes no part.
using TrackCells = std::array<Bytes, kTrackSectors>;

/// The sectors of the disc in one drive, as the layouts use them. Every sector yields to the host.
class Disc {
public:
    Disc(FloppyController& controller, std::uint8_t drive, Yield yield)
        : controller_(controller), drive_(drive), yield_(std::move(yield)) {}

    FloppyController& controller() const { return controller_; }
    std::uint8_t drive() const { return drive_; }

    /// Sets the controller up for the 256-byte sectors of the machines' own layouts.
    void selectMachineSectors();

    /// The first 256 bytes of the sector; empty when no try has worked.
    Bytes tryRead(SectorAddress address, int tries = kUsualTries);
    [[nodiscard]] bool tryWrite(SectorAddress address, ByteView sector, int tries = kUsualTries);

    // All of these throw DiscError at the first sector that fails.

    Bytes read(SectorAddress address, int tries = kUsualTries);
    void format(Track track, std::uint8_t sizeCode);

    void ReadTrack(Track track, TrackCells& cells);
    void WriteTrack(Track track, const TrackCells& cells);

    /// The bytes of these sectors, in this order, fetched a track at a time.
    Bytes readSectors(std::span<const SectorAddress> addresses);
    /// Spreads `data`, a whole number of sectors, over as many of `addresses` as it needs.
    void writeSectors(std::span<const SectorAddress> addresses, ByteView data);

private:
    struct SectorRequest {
        std::array<std::uint8_t, kSectorBufferLength> Buffer{};
        std::int16_t BufferLength = kSectorBufferLength;
        std::uint8_t Cylinder = 0;
        std::uint8_t SizeCode = 0;
        std::uint8_t Head = 0;
        std::uint8_t Sector = 0;
    };

    /// Repeats a call of the controller for `address` until it has worked or the tries are spent.
    bool attempt(SectorAddress address, int tries, const std::function<int(SectorRequest&)>& call);

    FloppyController& controller_;
    std::uint8_t drive_;
    Yield yield_;
    SectorRequest request_;
};

/// The `index`-th 256 bytes.
inline ByteView sectorOf(ByteView bytes, std::size_t index) {
    return bytes.subspan(index * kSectorSize, kSectorSize);
}

constexpr std::size_t piecesFor(std::size_t bytes, std::size_t pieceSize) {
    return (bytes + pieceSize - 1) / pieceSize;
}

inline void fillLastSector(Bytes& bytes, std::uint8_t filler) {
    bytes.resize(piecesFor(bytes.size(), kSectorSize) * kSectorSize, filler);
}

/// Which end of a structure is written first. It decides what an interrupted write leaves behind.
enum class WriteOrder { FirstToLast, LastToFirst };

/// The indices of the sectors in which two states of one structure differ.
std::vector<std::size_t> changedSectors(ByteView before, ByteView after, WriteOrder order);

}  // namespace zandor::stitchdisc
