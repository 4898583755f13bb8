#pragma once

#include <atomic>

#include "platform/host.h"
#include "stitchdisc/convert/conversion.h"
#include "stitchdisc/discs/listing.h"
#include "stitchdisc/drive/drives.h"

namespace zandor::stitchdisc {

/// What tests replace.
struct Surroundings {
    std::function<std::unique_ptr<Medium>(const Path&)> openMedium = stitchdisc::openMedium;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    Yield yield = platform::processPendingMessages;
};

/// Told a progress bar's "Max" and "Value". May be empty.
using Progress = std::function<void(const char* property, std::int32_t value)>;

/// Thrown, before anything is touched, by a routine that is called while another has yielded.
struct LibraryBusy : std::runtime_error {
    LibraryBusy() : std::runtime_error("the disc library is at work") {}
};

/// What all objects of the class share, and the work behind their members. The routines answer result
/// codes. A running one keeps the drive and the settings that it started with.
class DiscLibrary {
public:
    explicit DiscLibrary(Surroundings surroundings = {});

    /// Goes back to drive A and the usual stitch length, and reads the drives' settings.
    void objectCreated();

    std::int16_t SetDrive = 0;
    bool BarudanStartColour = false;

    std::int16_t MaxStitchLen() const { return maxStitchLen_; }
    void SetMaxStitchLen(std::int16_t length);

    const std::string& HoopSize() const { return hoopSize_; }
    const Listing& listing() const { return listing_; }

    void SaveTheVector();
    void RestoreTheVector();

    std::int16_t FormatDisc(std::int16_t FormatType);
    bool Format720();

    std::int16_t ReadDisc();
    std::int16_t listDirectory(DiscKind kind);

    std::int16_t ReadFromDisc(std::int16_t FileNumber, const std::string& SourceName,
                              const std::string& DestName, std::int16_t FormatType,
                              const Progress& progress = {});
    std::int16_t WriteToDisc(const std::string& SourceFile, const std::string& DestFile,
                             std::int16_t FormatType, const Progress& progress = {});
    std::int16_t DeleteFromDisc(std::int16_t FileNumber, const std::string& FileName,
                                std::int16_t FormatType);

    std::int16_t ConvertDesign(const std::string& source, const std::string& destination);
    std::int16_t GNConvertFile(const std::string& SourceFile, const std::string& DestFile);

private:
    class Turn;
    using Routine = std::function<void(Disc&)>;

    /// Takes a turn for one attempt.
    std::int16_t run(const Routine& routine);
    /// The same with the controller set up for that kind of disc, and given back afterwards.
    std::int16_t runPrepared(DiscKind kind, const Routine& routine);
    /// Makes what the routine wrote last, or turns its failure into a result code.
    std::int16_t attempt(const Routine& routine);

    void DetectDisc(Disc& disc);
    void restoreVector();
    void giveControllerBack();
    void settle(const Disc& disc);
    void prepareExport(const Disc& disc);
    Path locate(const std::string& path) const;
    ConversionOptions conversionOptions(const Progress& progress,
                                        const std::string& LastDestination = {}) const;
    void convert(decltype(ImportDesign) frontEnd, const std::string& source, const std::string& destination,
                 const ConversionOptions& options);
    bool reachesSectors() const { return drives_.PlatformFamily() == Drives::kFamilyWithSectors; }

    Surroundings surroundings_;
    Drives drives_;
    FloppyController controller_;
    std::array<std::int16_t, 2> SavedVector{};
    Listing listing_;
    std::int16_t maxStitchLen_ = 0;
    std::string hoopSize_;
    std::atomic_flag isBusy_;
};

}  // namespace zandor::stitchdisc
