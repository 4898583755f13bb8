#include "stitchdisc/com/library.h"

#include "stitchdisc/com/disc_io.h"
#include "stitchdisc/com/helper_program.h"
#include "stitchdisc/discs/detection.h"
#include "stitchdisc/discs/dos.h"
#include "stitchdisc/discs/formatting.h"
#include "stitchdisc/discs/layouts.h"
#include "stitchdisc/discs/transfer.h"
#include "stitchdisc/husqvarna/conversion.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::int16_t kUsualStitchLen = 50;
constexpr std::int16_t kFallbackStitchLen = 40;
constexpr std::int16_t kShortestStitchLen = 20;

constexpr std::int16_t kUnknownFormatType = 1;
constexpr std::int16_t kHighDensityRefused = 2;
constexpr std::int16_t kLastDosFormatType = 19;
constexpr std::int16_t kRunTimeFailure = -1;

constexpr std::chrono::seconds kSettlingTime{2};

DiscKind kindOf(std::int16_t FormatType) {
    switch (FormatType) {
        case FMC:
            return DiscKind::Fmc;
        case FDR3:
            return DiscKind::Fdr3;
        case ZSKDisc:
            return DiscKind::Zsk;
        case OtherDOS:
            return DiscKind::Dos;
        default:
            return DiscKind::None;
    }
}

}  // namespace

/// The right to use the controller and the converter.
class DiscLibrary::Turn {
public:
    explicit Turn(DiscLibrary& library) : library_(library) {
        if (library_.isBusy_.test_and_set())
            throw LibraryBusy();
    }

    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    ~Turn() {
        library_.controller_.release();
        library_.isBusy_.clear();
    }

private:
    DiscLibrary& library_;
};

DiscLibrary::DiscLibrary(Surroundings surroundings)
    : surroundings_(std::move(surroundings)), controller_([this](std::uint8_t drive) {
          const Path sectors = drives_.at(drive).sectors;
          return sectors.empty() ? nullptr : surroundings_.openMedium(sectors);
      }) {}

void DiscLibrary::objectCreated() {
    SetDrive = 0;
    maxStitchLen_ = kUsualStitchLen;
    drives_ = Drives(platform::installationSettings());
}

void DiscLibrary::SetMaxStitchLen(std::int16_t length) {
    maxStitchLen_ =
        length >= kShortestStitchLen && length <= codecs::kDstLongestMove ? length : kFallbackStitchLen;
}

void DiscLibrary::SaveTheVector() {
    const Turn turn(*this);
    controller_.SaveVector32(SavedVector[0], SavedVector[1]);
}

void DiscLibrary::RestoreTheVector() {
    const Turn turn(*this);
    restoreVector();
}

std::int16_t DiscLibrary::FormatDisc(std::int16_t FormatType) {
    if (FormatType == DSHD)
        return kHighDensityRefused;
    if (FormatType < 0 || FormatType > kLastDosFormatType)
        return kUnknownFormatType;
    return run([&](Disc& disc) {
        FormatDiscKind(disc, FormatType < OtherDOS ? kindOf(FormatType) : DiscKind::Dos);
    });
}

bool DiscLibrary::Format720() {
    return run([this](Disc&) { FormatDos720(controller_); }) == 0;
}

std::int16_t DiscLibrary::ReadDisc() {
    const Turn turn(*this);
    const std::int16_t result = attempt([this](Disc& disc) { DetectDisc(disc); });
    controller_.release();  // the helper may want the drive
    RunHelperProgram("findformat", *surroundings_.clock, surroundings_.yield);
    return result;
}

void DiscLibrary::DetectDisc(Disc& disc) {
    listing_.begin(listing_.DiscType);
    if (!drives_.at(disc.drive()).sectors.empty()) {
        restoreVector();
        controller_.SetVector51232();
        controller_.ResetDiscController32();
        settle(disc);
        if (const DiscKind kind = probeDisc(disc); kind != DiscKind::Dos)
            return layoutOf(kind).list(disc, listing_);
        restoreVector();
        controller_.release();  // the system needs the drive to reach the files
        settle(disc);
    }
    const std::optional<Path> root = drives_.root(disc.drive());
    require(root.has_value(), DiscError::NotReady);
    ListDosDisc(*root, listing_);
}

std::int16_t DiscLibrary::listDirectory(DiscKind kind) {
    return runPrepared(kind, [&](Disc& disc) { layoutOf(kind).list(disc, listing_); });
}

std::int16_t DiscLibrary::ReadFromDisc(std::int16_t FileNumber, const std::string& SourceName,
                                       const std::string& DestName, std::int16_t FormatType,
                                       const Progress& progress) {
    return run([&](Disc& disc) {
        const ConversionOptions options = conversionOptions(progress);
        if (FormatType == OtherDOS)
            return convert(ImportDesign, SourceName, DestName, options);
        const MachineDesign design = layoutOf(kindOf(FormatType)).read(disc, listing_, FileNumber + 1);
        hoopSize_.clear();
        saveAsInterchangeFile(design, locate(DestName), options);
    });
}

std::int16_t DiscLibrary::WriteToDisc(const std::string& SourceFile, const std::string& DestFile,
                                      std::int16_t FormatType, const Progress& progress) {
    return run([&](Disc& disc) {
        const ConversionOptions options = conversionOptions(progress, DestFile);
        if (FormatType == OtherDOS) {
            prepareExport(disc);
            return convert(ExportDesign, SourceFile, DestFile, options);
        }
        const Layout& layout = layoutOf(kindOf(FormatType));
        require(!SourceFile.empty(), DiscError::NoDesign);
        const DesignSource source = [&](FormatCode format) {
            hoopSize_.clear();
            return loadForDisc(locate(SourceFile), format, options);
        };
        layout.write(disc, source, DestFile);
    });
}

std::int16_t DiscLibrary::DeleteFromDisc(std::int16_t FileNumber, const std::string& FileName,
                                         std::int16_t FormatType) {
    const DiscKind kind = kindOf(FormatType);
    return runPrepared(kind, [&](Disc& disc) {
        if (kind == DiscKind::Dos)
            return DeleteDosFile(locate(FileName));
        // The listing follows only once the deletion is sure to last.
        Listing after = listing_;
        layoutOf(kind).remove(disc, after, FileNumber + 1);
        require(controller_.commit());
        listing_ = std::move(after);
    });
}

std::int16_t DiscLibrary::ConvertDesign(const std::string& source, const std::string& destination) {
    try {
        return run([&](Disc& disc) {
            const ConversionOptions options = conversionOptions({}, destination);
            prepareExport(disc);
            convert(stitchdisc::ConvertDesign, source, destination, options);
        });
    } catch (const LibraryBusy&) {
        throw;
    } catch (const std::exception&) {
        return kRunTimeFailure;
    }
}

std::int16_t DiscLibrary::GNConvertFile(const std::string& SourceFile, const std::string& DestFile) {
    return run([&](Disc&) {
        if (const std::int16_t code = husqvarna::convertFile(locate(SourceFile), locate(DestFile)); code != 0)
            throw DiscError(code);
    });
}

std::int16_t DiscLibrary::run(const Routine& routine) {
    const Turn turn(*this);
    return attempt(routine);
}

std::int16_t DiscLibrary::runPrepared(DiscKind kind, const Routine& routine) {
    if (!reachesSectors())
        return run(routine);
    const Turn turn(*this);
    const std::int16_t result = attempt([&](Disc& disc) {
        if (kind == DiscKind::Dos || kind == DiscKind::None)
            giveControllerBack();
        else
            disc.selectMachineSectors();
        routine(disc);
    });
    giveControllerBack();
    return result;
}

std::int16_t DiscLibrary::attempt(const Routine& routine) {
    try {
        Disc disc(controller_, static_cast<std::uint8_t>(SetDrive), surroundings_.yield);
        routine(disc);
        require(controller_.commit());
        return 0;
    } catch (const DiscError& error) {
        return error.code();
    } catch (const FileError& error) {
        return resultCodeOf(error);
    }
}

void DiscLibrary::restoreVector() {
    controller_.RestoreVector32(SavedVector[0], SavedVector[1]);
}

void DiscLibrary::giveControllerBack() {
    restoreVector();
    controller_.ResetDiscController32();
}

/// A real controller needs a moment after its sector size has changed.
void DiscLibrary::settle(const Disc& disc) {
    if (const Path sectors = drives_.at(disc.drive()).sectors; !sectors.empty() && !isImageFile(sectors))
        surroundings_.clock->waitUntil([] { return false; }, kSettlingTime, surroundings_.yield);
}

/// The destination may be a file on a DOS disc, for which the system needs its own sector size.
void DiscLibrary::prepareExport(const Disc& disc) {
    if (!reachesSectors())
        return;
    restoreVector();
    settle(disc);
}

Path DiscLibrary::locate(const std::string& path) const {
    const std::optional<Path> file = drives_.locate(path);
    require(file.has_value(), DiscError::DriveNotReady);
    return *file;
}

ConversionOptions DiscLibrary::conversionOptions(const Progress& progress,
                                                 const std::string& LastDestination) const {
    ConversionOptions options{.MaxStitchLen = maxStitchLen_,
                              .BarudanStartColour = BarudanStartColour,
                              .LastDestination = drives_.locate(LastDestination).value_or(Path()),
                              .yield = surroundings_.yield};
    if (progress) {
        options.setProgressMax = std::bind_front(progress, "Max");
        options.setProgressValue = std::bind_front(progress, "Value");
    }
    return options;
}

void DiscLibrary::convert(decltype(ImportDesign) frontEnd, const std::string& source,
                          const std::string& destination, const ConversionOptions& options) {
    const Path from = locate(source);
    const Path to = locate(destination);
    // An Emnet design is asked for as "A:\ROSA.   ", and its name on the disc no longer tells the format.
    const FormatCode sourceCode = DesignFormatCode(source);
    const FormatCode destCode = DesignFormatCode(destination);
    const bool namesTell =
        sourceCode == DesignFormatCode(from.native()) && destCode == DesignFormatCode(to.native());
    const ConversionResult result =
        namesTell ? frontEnd(from, to, options) : ConvertStitchFile(sourceCode, destCode, from, to, options);
    hoopSize_ = result.HoopSize;
    if (result.code != ConversionResult::Done)
        throw DiscError(result.code);
}

}  // namespace zandor::stitchdisc
