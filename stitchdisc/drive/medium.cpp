#include "stitchdisc/drive/medium.h"

#include <cstddef>  // libdsk.h uses size_t without declaring it
// clang-format off
#include <libdsk.h>
// clang-format on

#include <optional>
#include <utility>
#include <vector>

#include "platform/folders.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::string_view kRawDriver = "raw";

/// LibDsk's name for the kind of image; empty for a device.
std::string_view imageDriver(const Path& path) {
    const std::string extension = platform::upperExtension(path);
    if (extension == ".DSK")
        return "edsk";
    if (extension == ".IMD")
        return "imd";
    return extension == ".IMG" ? kRawDriver : "";
}

DSK_GEOMETRY geometryOf(Recording recording) {
    DSK_GEOMETRY geometry{};
    dg_stdformat(&geometry, recording.density == Density::High ? FMT_1440K : FMT_720K, nullptr, nullptr);
    geometry.dg_sectors = static_cast<dsk_psect_t>(recording.sectorsPerTrack());
    geometry.dg_secsize = recording.sectorSize;
    if (recording.sectorSize == 256) {
        // The floppy controller's standard gaps for sixteen such sectors; the DOS ones overrun the track.
        geometry.dg_rwgap = 0x20;
        geometry.dg_fmtgap = 0x32;
    }
    return geometry;
}

/// A device or an image as LibDsk has opened it.
class OpenDisc : public Medium {
public:
    using Opener = dsk_err_t (*)(DSK_PDRIVER*, const char*, const char*, const char*);

    /// Null when the driver refuses the file.
    static std::unique_ptr<OpenDisc> open(Opener opener, const Path& path, std::string_view driver) {
        DSK_PDRIVER handle = nullptr;
        if (opener(&handle, path.c_str(), std::string(driver).c_str(), nullptr) != DSK_ERR_OK)
            return nullptr;
        dsk_set_retry(handle, 1);  // the callers count their own tries
        return std::make_unique<OpenDisc>(handle);
    }

    explicit OpenDisc(DSK_PDRIVER handle) : handle_(handle) {}
    OpenDisc(const OpenDisc&) = delete;
    OpenDisc& operator=(const OpenDisc&) = delete;

    ~OpenDisc() override {
        if (handle_ != nullptr)
            dsk_close(&handle_);
    }

    bool isPresent() override {
        const DSK_GEOMETRY geometry = geometryOf(kDos720Recording);
        unsigned char status = 0;
        return dsk_drive_status(handle_, &geometry, 0, &status) == DSK_ERR_OK &&
               (status & DSK_ST3_READY) != 0;
    }

    bool read(Recording recording, SectorAddress at, std::span<std::uint8_t> sector) override {
        const DSK_GEOMETRY geometry = geometryOf(recording);
        return dsk_pread(handle_, &geometry, sector.data(), at.track.cylinder, at.track.head, at.sector) ==
               DSK_ERR_OK;
    }

    bool write(Recording recording, SectorAddress at, ByteView sector) override {
        const DSK_GEOMETRY geometry = geometryOf(recording);
        return dsk_pwrite(handle_, &geometry, sector.data(), at.track.cylinder, at.track.head, at.sector) ==
               DSK_ERR_OK;
    }

    bool format(Recording recording, Track track, std::span<const SectorAddress> ids) override {
        DSK_GEOMETRY geometry = geometryOf(recording);
        std::vector<DSK_FORMAT> sectors;
        for (const SectorAddress& id : ids)
            sectors.push_back({static_cast<dsk_pcyl_t>(id.track.cylinder),
                               static_cast<dsk_phead_t>(id.track.head), static_cast<dsk_psect_t>(id.sector),
                               recording.sectorSize});
        geometry.dg_sectors = static_cast<dsk_psect_t>(sectors.size());
        return dsk_pformat(handle_, &geometry, track.cylinder, track.head, sectors.data(), kFormatFiller) ==
               DSK_ERR_OK;
    }

    bool commit() override {
        DSK_PDRIVER closing = std::exchange(handle_, nullptr);
        return dsk_close(&closing) == DSK_ERR_OK;
    }

private:
    DSK_PDRIVER handle_;
};

/// A raw image holds nothing but its sectors, so only its length tells how it was recorded.
std::optional<Recording> recordingOfLength(std::uint64_t length) {
    for (const Recording recording : {kMachineRecording, kDos720Recording, kDos1440Recording}) {
        if (length == recording.sectorSize * recording.sectorsPerTrack() * kHeads * kCylinders)
            return recording;
    }
    return std::nullopt;
}

/// LibDsk saves an image by emptying the file and writing it anew, which a full disk or a crash would
/// turn into the loss of every design. So it gets a private copy, and commit() puts that in place.
class ImageFile : public Medium {
public:
    explicit ImageFile(Path path)
        : path_(std::move(path)),
          copy_(folder_.path() / "image"),
          stamp_(platform::fileStamp(path_)),
          isProtected_(platform::isWriteProtected(path_)) {
        if (!stamp_)
            return;
        platform::copyFile(path_, copy_);
        rawRecording_ = recordingOfLength(stamp_->size);
        disc_ = OpenDisc::open(dsk_open, copy_, imageDriver(path_));
    }

    bool isPresent() override { return stamp_ || disc_; }

    bool read(Recording recording, SectorAddress address, std::span<std::uint8_t> sector) override {
        return mayHold(recording, address) && disc_->read(recording, address, sector);
    }

    bool write(Recording recording, SectorAddress address, ByteView sector) override {
        // LibDsk would let a sector of another size be overwritten, which no drive does.
        Bytes old(sector.size());
        if (isProtected_ || !read(recording, address, old))
            return false;
        isChanged_ = true;
        return disc_->write(recording, address, sector);
    }

    bool format(Recording recording, Track track, std::span<const SectorAddress> ids) override {
        if (isProtected_)
            return false;
        if (!mayHold(recording, {track, 1})) {
            disc_.reset();
            disc_ = OpenDisc::open(dsk_creat, copy_, imageDriver(path_));
            rawRecording_ = recording;
        }
        isChanged_ = true;
        return disc_ && disc_->format(recording, track, ids);
    }

    bool commit() override {
        if (!isChanged_)
            return true;
        // A file that changed meanwhile is another disc, or holds what another program has written.
        if (!disc_ || !disc_->commit() || platform::fileStamp(path_) != stamp_)
            return false;
        if (isRaw() && recordingOfLength(platform::InputFile(copy_).size()) != rawRecording_)
            return false;
        platform::copyFile(copy_, path_);
        return true;
    }

private:
    bool isRaw() const { return imageDriver(path_) == kRawDriver; }

    bool mayHold(Recording recording, SectorAddress address) const {
        if (!disc_ || !isRaw())
            return disc_ != nullptr;
        return rawRecording_ == recording && address.track.cylinder < kCylinders &&
               address.track.head < kHeads && address.sector >= 1 &&
               address.sector <= recording.sectorsPerTrack();
    }

    platform::TemporaryFolder folder_;
    Path path_;
    Path copy_;
    std::optional<platform::FileStamp> stamp_;
    bool isProtected_;
    bool isChanged_ = false;
    std::optional<Recording> rawRecording_;
    std::unique_ptr<OpenDisc>
        disc_;  ///< null for a file that is missing or no image, like an unformatted disc
};

}  // namespace

bool isImageFile(const Path& path) {
    return !imageDriver(path).empty();
}

std::unique_ptr<Medium> openMedium(const Path& path) {
    if (isImageFile(path))
        return std::make_unique<ImageFile>(path);
    return OpenDisc::open(dsk_open, path, "floppy");
}

}  // namespace zandor::stitchdisc
