#include "stitchdisc/discs/dos.h"

#include "platform/text.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kDosSectorSize = kDos720Recording.sectorSize;

std::string bootMessage() {
    const auto lines = [](int count) {
        std::string breaks;
        while (count-- > 0)
            breaks += "\r\n";
        return breaks;
    };
    const auto blanks = [](std::size_t count) { return std::string(count, ' '); };
    return lines(8) + blanks(30) + "Hey Dude, Yes You!" +                 //
           lines(2) + blanks(26) + "This Disc Ain't A Boot Disc" +        //
           lines(2) + blanks(23) + "So Take It Out And Press Any Key." +  //
           lines(5) + blanks(23) + "Have A Really Nice Day - TOVAK v1" +  //
           lines(3) + "-- Tarvo Sistem --";
}

Bytes BuildBootSector() {
    constexpr std::size_t kLoaderOffset = 42;
    // Prints the message that follows it, waits for a key and starts the boot again.
    constexpr std::uint8_t kLoader[] = {
        0xFA, 0x33, 0xC0, 0x8E, 0xD0, 0xBC, 0xF0, 0x7B, 0xFB, 0xB8, 0xC0, 0x07, 0x8E, 0xD8, 0xBE, 0x5C, 0x00,
        0x90, 0x90, 0xFC, 0xAC, 0x0A, 0xC0, 0x74, 0x0B, 0x56, 0xB4, 0x0E, 0xBB, 0x07, 0x00, 0xCD, 0x10, 0x5E,
        0xEB, 0xF0, 0x32, 0xE4, 0xCD, 0x16, 0xB4, 0x0F, 0xCD, 0x10, 0x32, 0xE4, 0xCD, 0x10, 0xCD, 0x19};

    Bytes BootImage{0xEB, 0x28, 0x90};  // a jump to the loader
    append(BootImage, asBytes("TOVAK v1"));
    appendLittleEndian<std::uint16_t>(BootImage, kDosSectorSize);
    BootImage.push_back(2);                              // sectors a cluster
    appendLittleEndian<std::uint16_t>(BootImage, 1);     // reserved sectors
    BootImage.push_back(2);                              // FATs
    appendLittleEndian<std::uint16_t>(BootImage, 112);   // root directory entries
    appendLittleEndian<std::uint16_t>(BootImage, 1440);  // sectors
    BootImage.push_back(0xF9);                           // media descriptor
    appendLittleEndian<std::uint16_t>(BootImage, 3);     // sectors a FAT
    appendLittleEndian<std::uint16_t>(BootImage, kDos720Recording.sectorsPerTrack());
    appendLittleEndian<std::uint16_t>(BootImage, kHeads);
    BootImage.resize(kLoaderOffset);
    append(BootImage, kLoader);
    append(BootImage, asBytes(bootMessage()));
    BootImage.resize(kDosSectorSize);
    return BootImage;
}

/// Writes the boot sector, both FATs and the root directory. A FAT sector that kept the format's filler
/// would spoil the disc, so the zeroed sectors count as well.
void writeSystemArea(int tries, const std::function<bool(SectorAddress, ByteView, int tries)>& write) {
    Bytes fat{0xF9, 0xFF, 0xFF};
    fat.resize(kDosSectorSize);
    require(write({{0, 0}, 1}, BuildBootSector(), tries));
    for (const int sector : {5, 2})
        require(write({{0, 0}, sector}, fat, tries));

    const Bytes zeros(kDosSectorSize);
    for (const int sector : {3, 4, 6, 7, 8, 9})
        require(write({{0, 0}, sector}, zeros, kOneTry));
    for (const int sector : {1, 2, 3, 4, 5, 6})
        require(write({{0, 1}, sector}, zeros, kOneTry));
}

bool withinTries(int tries, const std::function<bool()>& once) {
    while (tries-- > 0) {
        if (once())
            return true;
    }
    return false;
}

struct Machine {
    std::string_view extension;  ///< a final '*' stands for any rest
    std::string_view discName;
};

/// The first of these that has a design on the disc names it.
constexpr Machine kMachines[] = {
    {".DST", "Tajima Disc"},
    {".DSB", "Tajima Disc"},
    {".DSZ", "Tajima Disc"},
    {".KSM", "Pfaff"},
    {".TAP", "Happy Disc"},
    {".10O", "Toyota Disc"},
    {"", "Emnet"},
    {".CND", "Melco Premier"},
    {".EXP", "Melco Premier"},
    {".XXX", "Singer"},
    {".EMD", "Elna"},
    {".JEF", "Janome"},
    {".SEW", "Janome"},
    {".U*", "Barudan DOS/2HD"},
    {".QEP", "Halden Quick Expanded"},
    {".QCD", "Halden Quick Condensed"},
    {".VST", "Midwest"},
    {".QSS", "DOS"},
};

/// How to estimate a file's stitches from its length.
struct Measure {
    std::string_view ending;
    int headerSize = 512;
    int recordSize = 3;
    bool hasLabel = false;
};

constexpr Measure kMeasures[] = {
    {"VST", 1024, 3},      {"QEP", 512, 5}, {"QCD", 512, 5},  {"DST", 512, 3, true}, {"DSB", 512, 3, true},
    {"DSK", 512, 3, true}, {"CND", 512, 2}, {"EXP", 512, 2},  {"TAP", 0, 3},         {"XXX", 256, 2},
    {"EMD", 48, 2},        {"JEF", 100, 2}, {"SEW", 7545, 2},
};

constexpr std::size_t kMostFiles = 127;
constexpr std::int64_t kCapacityStitches = 243'000;
constexpr std::size_t kLabelOffset = 3;
constexpr std::size_t kLabelSize = 12;
constexpr std::size_t kSizeWidth = 25;

/// Sorted, without folders and hidden files.
std::vector<Path> plainFilesIn(const Path& root) {
    std::vector<Path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(root, error), end; entry != end; entry.increment(error)) {
        if (!entry->path().filename().native().starts_with('.') && platform::fileExists(entry->path()))
            files.push_back(entry->path());
    }
    require(!error, DiscError::NotReady);
    std::ranges::sort(files);
    return files;
}

std::string_view discNameFor(const std::vector<Path>& files) {
    for (const auto& [pattern, discName] : kMachines) {
        for (const Path& file : files) {
            const std::string extension = platform::upperExtension(file);
            if (pattern.ends_with('*') ? extension.starts_with(pattern.substr(0, pattern.size() - 1))
                                       : extension == pattern)
                return discName;
        }
    }
    throw DiscError(DiscError::NoDesign);
}

std::string describe(const Path& path, const platform::InputFile& file) {
    const std::string name = platform::upperCase(path.filename().native());
    const auto known =
        std::ranges::find_if(kMeasures, [&](const Measure& one) { return name.ends_with(one.ending); });
    const Measure measure = known != std::end(kMeasures) ? *known : Measure{};

    std::string text =
        sizeText((static_cast<std::int64_t>(file.size()) - measure.headerSize) / measure.recordSize);
    if (measure.hasLabel) {
        Bytes label(kLabelSize, ' ');
        file.readAt(kLabelOffset, label);
        text += " - (" + std::string(asText(label)) + ")";
    }
    return leftAligned(text, kSizeWidth);
}

}  // namespace

void writeEmptyDosDisc(Disc& disc) {
    writeSystemArea(kFirstSectorTries, std::bind_front(&Disc::tryWrite, &disc));
}

void FormatDos720(FloppyController& controller) {
    constexpr int kDriveA = 1;
    require(withinTries(kUsualTries, [&] { return controller.OpenDisk(kDriveA); }));
    try {
        require(controller.FormatDSDD());
        writeSystemArea(kUsualTries, [&](SectorAddress at, ByteView sector, int tries) {
            return withinTries(tries, [&] {
                return controller.WriteDiskV(at.track.cylinder, at.sector, at.track.head,
                                             sector.first<kDosSectorSize>());
            });
        });
    } catch (const DiscError&) {
        controller.CloseDisk();
        throw;
    }
    controller.CloseDisk();
}

void ListDosDisc(const Path& root, Listing& listing) {
    const std::vector<Path> files = plainFilesIn(root);
    const std::string_view discName = discNameFor(files);
    listing.begin(DiscKind::Dos);
    require(files.size() <= kMostFiles);

    std::vector<ListedDesign> designs;
    std::int64_t DiscBytes = 0;
    try {
        for (const Path& path : files) {
            const platform::InputFile file(path);
            DiscBytes += static_cast<std::int64_t>(file.size());
            designs.push_back({platform::utf8ToAnsi(path.filename().native()), describe(path, file)});
        }
    } catch (const FileError&) {
        throw DiscError(DiscError::Failed);
    }
    // Only whole records count against the room, so a file's last byte or two take none of it.
    listing.publish(discName, std::move(designs),
                    static_cast<std::int32_t>(kCapacityStitches - DiscBytes / int{kRecordSize}));
}

void DeleteDosFile(const Path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::status_known(status) && !std::filesystem::is_regular_file(status))
        return;
    if (platform::isWriteProtected(file))
        throw FileError(file, std::errc::permission_denied);
    if (std::filesystem::remove(file, error); error)
        throw FileError(file, static_cast<std::errc>(error.value()));
}

}  // namespace zandor::stitchdisc
