// The members' work, with the real converter, real image files and real folders.

#include "stitchdisc/com/library.h"

#include <gmock/gmock.h>

#include "codecs/dst_record.h"
#include "stitchdisc/com/disc_io.h"
#include "stitchdisc/discs/layouts.h"
#include "stitchdisc/formats/format_table.h"
#include "tests/stitchdisc/com/installation.h"
#include "tests/stitchdisc/discs/memory_disc.h"
#include "tests/support/restrictions.h"

/// LibDsk loses a buffer each time that it refuses a file as no ImageDisk image.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:imd_open\n";
}

namespace zandor::stitchdisc {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using test::designFile;
using test::home;
using test::setFloppy;
using testing::ElementsAre;

constexpr FormatT kMachineDiscs[] = {FMC, FDR3, ZSKDisc};

/// Time passes only by sleeping.
struct CountingClock : Clock {
    Duration now() override { return slept; }
    void sleep(Duration duration) override { slept += duration; }

    Duration slept{};
};

/// Where the needle goes down in a design file, and where its colours change.
std::vector<std::array<int, 3>> needlePath(const Path& design) {
    const Path dst = home() / "path.dst";
    EXPECT_EQ(ConvertDesign(design, dst, {}).code, 0);
    const Bytes file = platform::readFile(dst);
    std::vector<std::array<int, 3>> path;
    for (int x = 0, y = 0, at = codecs::kDstHeaderSize; at + 3 < std::ssize(file); at += 3) {
        const codecs::DstMove move = codecs::DecodeDstRecord(file[at], file[at + 1], file[at + 2]);
        x += move.dx;
        y += move.dy;
        if (codecs::dstKind(file[at + 2]) != codecs::DstKind::Jump)
            path.push_back({x, y, file[at + 2] & 0xC0});
    }
    return path;
}

class Library : public testing::Test {
protected:
    void useDrive(const Path& sectors) {
        setFloppy("A", sectors);
        library.objectCreated();
    }

    void mountDrive(std::string_view key = "A_mount") {
        platform::makeFolders(mount);
        setFloppy(key, mount);
        library.objectCreated();
    }

    std::unique_ptr<Medium> open(const Path& path) {
        return isImageFile(path) ? openMedium(path) : device.insert();
    }

    const Path mount = home() / "floppy";
    const std::string fetched = home() / "fetched.qep";
    test::MemoryDisc device;
    std::shared_ptr<CountingClock> clock = std::make_shared<CountingClock>();
    Yield onYield = [] {};
    DiscLibrary library{{std::bind_front(&Library::open, this), clock, [this] { onYield(); }}};
};

TEST_F(Library, CarriesDesignsOnEveryKindOfDiscInEveryKindOfImage) {
    const std::string rose = designFile("rosa.dst", {.stitches = 3'000, .blocks = 4});
    const std::string lily = home() / "lirio.jef";
    ASSERT_EQ(ConvertDesign(designFile("lirio.dst", {.blocks = 2, .seed = 2}), lily, {}).code, 0);
    for (const char* image : {"a.dsk", "a.IMD", "a.img"}) {
        useDrive(home() / image);
        for (const auto& [type, kind] :
             {std::pair{FMC, DiscKind::Fmc}, {FDR3, DiscKind::Fdr3}, {ZSKDisc, DiscKind::Zsk}}) {
            SCOPED_TRACE(image + std::to_string(type));
            ASSERT_TRUE(library.Format720());  // so that the sector size has to change
            ASSERT_EQ(library.FormatDisc(type), 0);
            EXPECT_EQ(library.ReadDisc(), DiscError::NoDesign);
            ASSERT_EQ(library.WriteToDisc(rose, "ROSA", type), 0);
            ASSERT_EQ(library.WriteToDisc(lily, "LIRIO", type), 0);

            ASSERT_EQ(library.ReadDisc(), 0);
            EXPECT_EQ(library.listing().DiscType, kind);
            ASSERT_EQ(library.ReadFromDisc(0, "", fetched, type), 0);
            EXPECT_EQ(needlePath(fetched), needlePath(rose));
            ASSERT_EQ(library.DeleteFromDisc(0, "", type), 0);

            ASSERT_EQ(library.listDirectory(kind), 0);
            ASSERT_EQ(library.ReadFromDisc(0, "", fetched, type), 0);
            EXPECT_EQ(needlePath(fetched), needlePath(lily));
            EXPECT_EQ(library.ReadFromDisc(1, "", fetched, type), DiscError::NoDesign);
        }
    }
    EXPECT_EQ(clock->slept, 0s);
    EXPECT_THAT(test::namesIn(platform::GetTempFolder()), testing::IsEmpty());
}

/// The records that the converter writes for a stitch before each halt and `more` stitches after them,
/// without the file's header.
Bytes dszRecordsOf(std::span<const MoveState> halts, int more) {
    Bytes file;
    ByteWriter out([&file](std::uint64_t offset, ByteView bytes) {
        file.resize(std::max<std::size_t>(file.size(), offset + bytes.size()));
        std::ranges::copy(bytes, file.begin() + static_cast<std::ptrdiff_t>(offset));
    });
    const Destination destination = {.out = out, .source = FormatCode::Qep};
    const std::unique_ptr<Encoder> encoder = kDszCodec.makeEncoder(destination);
    encoder->begin();
    const ConversionState state;
    for (const MoveState halt : halts) {
        encoder->write({.dx = 5, .dy = 0}, state);
        encoder->write({.state = halt}, state);
    }
    for (int i = 0; i < more; ++i)
        encoder->write({.dx = 5, .dy = 0}, state);
    encoder->finish(state);
    out.flush();
    return {file.begin() + codecs::kDstHeaderSize, file.end()};
}

TEST_F(Library, ReadsEveryStopThatItWritesOnAZskDiscBack) {
    const Path image = home() / "zsk.img";
    useDrive(image);
    ASSERT_EQ(library.FormatDisc(ZSKDisc), 0);

    std::vector<MoveState> halts = {MoveState::ColourChange};
    for (int state = static_cast<int>(MoveState::Stop); state <= static_cast<int>(MoveState::LastStop);
         ++state)
        halts.push_back(static_cast<MoveState>(state));
    // The end record comes some sectors later, so that no other mark ends the design first.
    const Bytes records = dszRecordsOf(halts, 300);
    {
        FloppyController controller([&image](std::uint8_t) { return openMedium(image); });
        Disc disc(controller, 0, [] {});
        layoutOf(DiscKind::Zsk)
            .write(
                disc,
                [&](FormatCode) {
                    return MachineDesign{FormatCode::Dsz, {}, records};
                },
                "A");
        ASSERT_TRUE(controller.commit());
    }

    ASSERT_EQ(library.ReadDisc(), 0);
    ASSERT_EQ(library.ReadFromDisc(0, "", fetched, ZSKDisc), 0);
    // Five stops keep their numbers; DSZ has codes for no more, and the others are colour changes.
    const Bytes qep = platform::readFile(fetched);
    std::vector<int> types;
    for (std::size_t at = 512 + 5; at + 5 < qep.size(); at += 5)
        types.push_back(qep[at]);
    std::vector<int> expected = {0, 2, 0, 23, 0, 24, 0, 25, 0, 26, 0, 27, 0, 28, 0, 2, 0, 2};
    expected.resize(expected.size() + 300, 0);
    EXPECT_EQ(types, expected);
}

TEST_F(Library, PutsTheDesignsExtentsIntoTheDiscsHeader) {
    useDrive("/dev/fd0");
    library.FormatDisc(FDR3);
    const auto design = test::DesignBuilder().stitchTo(30, -40).stitchTo(-10, 20);
    ASSERT_EQ(library.WriteToDisc(test::writeFile("a.dst", design.dst()), "A", FDR3), 0);
    EXPECT_THAT(ByteView(device.at(40, 1, 1)).subspan(128, 8),
                testing::ElementsAreArray({0xF6, 0xFF, 0xEC, 0xFF, 30, 0, 40, 0}));
}

TEST_F(Library, KeepsDiscsAndSideFilesApart) {
    useDrive(home() / "a.img");
    const std::string source = home() / "work/rosa.qep";
    platform::makeFolders(home() / "work");
    ASSERT_EQ(library.ConvertDesign(designFile("rosa.dst", {.blocks = 3}), source), 0);
    ASSERT_EQ(library.ConvertDesign(source, home() / "work/other.dst"), 0);
    test::writeFile("work/other.RGB", "its own colours");
    for (const FormatT type : kMachineDiscs) {
        library.FormatDisc(type);
        ASSERT_EQ(library.WriteToDisc(source, home() / "work/disc.dsb", type), 0);
    }
    EXPECT_THAT(test::namesIn(home() / "work"), ElementsAre("other.RGB", "other.dst", "rosa.qep"));
    EXPECT_EQ(test::readText(home() / "work/other.RGB"), "its own colours");
}

TEST_F(Library, AnswersAFailedConversionAndLeavesTheDiscAlone) {
    useDrive("/dev/fd0");
    for (const FormatT type : kMachineDiscs) {
        library.FormatDisc(type);
        library.WriteToDisc(designFile("rosa.dst"), "ROSA", type);
        device.writes = 0;
        EXPECT_EQ(library.WriteToDisc("", "X", type), 2);
        EXPECT_EQ(library.WriteToDisc(test::writeFile("a.bmp", "BM"), "X", type), 2);
        EXPECT_EQ(library.WriteToDisc(home() / "missing.dst", "X", type), ConversionResult::FileNotFound);
        EXPECT_EQ(library.WriteToDisc(test::writeFile("empty.dst", ""), "X", type),
                  ConversionResult::NotADesign);
        EXPECT_EQ(device.writes, 0);
        EXPECT_EQ(library.ReadFromDisc(0, "", home() / "missing/a.qep", type),
                  ConversionResult::PathNotFound);
    }
}

TEST_F(Library, RefusesFormatTypesThatItDoesNotKnow) {
    useDrive("/dev/fd0");
    EXPECT_EQ(library.FormatDisc(DSHD), 2);
    EXPECT_EQ(library.FormatDisc(20), 1);
    EXPECT_EQ(library.FormatDisc(-1), 1);
    EXPECT_TRUE(device.sectors.empty());
    EXPECT_EQ(library.ReadFromDisc(0, "a.dst", "b.qep", 4), 3);
    EXPECT_EQ(library.WriteToDisc("", "b.dst", 4), 3);
    EXPECT_EQ(library.DeleteFromDisc(0, "a.dst", 9), 3);

    ASSERT_EQ(library.FormatDisc(19), 0);
    const Bytes& boot = device.at(0, 0, 1);
    EXPECT_EQ(asText(boot).substr(3, 8), "TOVAK v1");
    EXPECT_EQ(asText(boot).find_last_not_of('\0'), 362U);
    const auto byFormatDisc = std::exchange(device.sectors, {});
    ASSERT_TRUE(library.Format720());
    EXPECT_TRUE(device.sectors == byFormatDisc);
}

TEST_F(Library, AnswersADriveWithoutAUsableDisc) {
    const std::string rose = designFile("rosa.dst");
    const auto expectUnusable = [&](const Path& image, int detected) {
        SCOPED_TRACE(image);
        useDrive(image);
        const auto stamp = platform::fileStamp(image);
        EXPECT_EQ(library.ReadDisc(), detected);
        EXPECT_EQ(library.listDirectory(DiscKind::Fmc), 3);
        EXPECT_EQ(library.listDirectory(DiscKind::Fdr3), 1);
        EXPECT_EQ(library.listDirectory(DiscKind::Zsk), 1);
        for (const FormatT type : kMachineDiscs) {
            EXPECT_EQ(library.WriteToDisc(rose, "ROSA", type), 1);
            EXPECT_EQ(library.ReadFromDisc(0, "", fetched, type), 1);
            EXPECT_EQ(library.DeleteFromDisc(0, "", type), 1);
        }
        EXPECT_EQ(platform::fileStamp(image), stamp);
    };

    expectUnusable("", DiscError::NotReady);
    EXPECT_EQ(library.FormatDisc(FMC), 1);
    EXPECT_FALSE(library.Format720());
    for (const std::string extension : {".dsk", ".imd", ".img"}) {
        expectUnusable(home() / ("missing" + extension), DiscError::NotReady);
        for (const std::string& content : {""s, std::string(5'000, 'x')}) {
            expectUnusable(test::writeFile("unformatted" + extension, content), DiscError::WrongKind);
            EXPECT_EQ(library.FormatDisc(ZSKDisc), 0);
        }
    }
    EXPECT_EQ(openMedium(test::writeFile("no-device", "x")), nullptr);
}

TEST_F(Library, LeavesAnImageAsItWasWhenItCannotBeSaved) {
    const std::string rose = designFile("rosa.dst");
    for (const char* name : {"discs/a.dsk", "discs/a.img"}) {
        const Path image = home() / name;
        platform::makeFolders(image.parent_path());
        useDrive(image);
        library.FormatDisc(FMC);
        library.WriteToDisc(rose, "", FMC);
        const Bytes before = platform::readFile(image);
        const auto expectRefused = [&] {
            EXPECT_EQ(library.WriteToDisc(rose, "", FMC), 1);
            EXPECT_EQ(library.DeleteFromDisc(0, "", FMC), 1);
            EXPECT_EQ(library.FormatDisc(ZSKDisc), 1);
            EXPECT_FALSE(library.Format720());
            EXPECT_TRUE(platform::readFile(image) == before);
        };

        ASSERT_EQ(library.ReadDisc(), 0);
        for (const Path& guarded : {image, image.parent_path()}) {
            const test::ReadOnly protection(guarded);
            expectRefused();
            EXPECT_EQ(library.ReadFromDisc(0, "", fetched, FMC), 0);
        }
        {
            const test::FullDisk full(300'000);
            expectRefused();
        }
        EXPECT_EQ(library.DeleteFromDisc(0, "", FMC), 0);
    }
}

TEST_F(Library, DoesNotOverwriteAnImageThatWasSwappedMeanwhile) {
    const Path image = home() / "a.img";
    useDrive(image);
    library.FormatDisc(FMC);
    onYield = [&] { test::writeFile(image, "another disc"); };
    EXPECT_EQ(library.WriteToDisc(designFile("rosa.dst"), "", FMC), 1);
    EXPECT_EQ(test::readText(image), "another disc");
}

TEST_F(Library, ListsADosDisc) {
    mountDrive("B_mount");
    EXPECT_EQ(library.ReadDisc(), DiscError::NotReady);
    library.SetDrive = 1;
    test::writeFile(mount / "LEIA.TXT", std::string(100, 'x'));
    test::writeFile(mount / ".hidden.dst", "");
    test::writeFile(mount / "FOLDER.DST/inside.dst", "");
    EXPECT_EQ(library.ReadDisc(), DiscError::NoDesign);
    EXPECT_EQ(library.listing().FreeStitches, 0);

    test::writeFile(mount / "coração de mãe.jef", std::string(300, 'x'));
    test::writeFile(mount / "ROSA.DST", leftAligned("LA:ROSA\0VERMELHA"s, 1024));
    ASSERT_EQ(library.ReadDisc(), 0);
    EXPECT_EQ(library.listing().Files,
              "LEIA.TXT         -137                 \0"
              "ROSA.DST          170 - (ROSA VERMELH)\0"
              "coração de m      100                 \0"s);
    EXPECT_EQ(library.listing().Format, "Tajima Disc");
    EXPECT_EQ(library.listing().DiscType, DiscKind::Dos);
    EXPECT_EQ(library.listing().FreeStitches, 242'526);  // 1424 bytes hold 474 whole records

    for (int i = 3; i < 128; ++i)
        test::writeFile(mount / (std::to_string(i) + ".exp"), "");
    EXPECT_EQ(library.ReadDisc(), DiscError::Failed);
    EXPECT_EQ(library.listing().Files, "");
}

TEST_F(Library, NamesADosDiscAfterTheFirstMachineThatHasADesignOnIt) {
    mountDrive();
    const std::pair<const char*, const char*> lastToFirst[] = {{"a.qss", "DOS"},
                                                               {"a.vst", "Midwest"},
                                                               {"a.qcd", "Halden Quick Condensed"},
                                                               {"a.qep", "Halden Quick Expanded"},
                                                               {"a.u01", "Barudan DOS/2HD"},
                                                               {"a.sew", "Janome"},
                                                               {"a.emd", "Elna"},
                                                               {"a.xxx", "Singer"},
                                                               {"a.exp", "Melco Premier"},
                                                               {"a", "Emnet"},
                                                               {"a.10o", "Toyota Disc"},
                                                               {"a.tap", "Happy Disc"},
                                                               {"a.ksm", "Pfaff"},
                                                               {"a.dsz", "Tajima Disc"}};
    for (const auto& [file, name] : lastToFirst) {
        test::writeFile(mount / file, "");
        EXPECT_EQ(library.ReadDisc(), 0);
        EXPECT_EQ(library.listing().Format, name);
    }
}

TEST_F(Library, PutsAHusDesignOnADosDiscInTheThreadsOfItsSource) {
    mountDrive();
    const std::string rose = test::writeFile("rosa.pes", test::designOf({.blocks = 3}).pes({5, 13, 20}));
    ASSERT_EQ(library.WriteToDisc(rose, "A:\\ROSA.HUS", OtherDOS), 0);
    ASSERT_EQ(ConvertDesign(rose, home() / "rosa.hus", {}).code, 0);
    // Each colour's index in a 16-bit field, from a zero byte on: red, yellow and black.
    const Bytes indexes = {0, 3, 0, 5, 0, 0};
    for (const Path& written : {mount / "ROSA.HUS", home() / "rosa.hus"}) {
        const Bytes file = platform::readFile(written);
        ASSERT_GE(file.size(), 47U) << written;
        EXPECT_EQ(Bytes(file.begin() + 41, file.begin() + 47), indexes) << written;
    }
}

TEST_F(Library, ReachesDosFilesByTheirDriveLetter) {
    mountDrive();
    const std::string rose = designFile("rosa.dst", {.blocks = 2});
    for (const char* name : {"A:\\ROSA.EXP", "a:rosa.exp", "A:\\..\\Rosa.Exp", "A:\\EMNET.   "}) {
        ASSERT_EQ(library.WriteToDisc(rose, name, OtherDOS), 0) << name;
        ASSERT_EQ(library.ReadFromDisc(0, name, fetched, OtherDOS), 0) << name;
        EXPECT_GE(needlePath(fetched).size(), needlePath(rose).size()) << name;
    }
    EXPECT_THAT(test::namesIn(mount), ElementsAre("EMNET", "ROSA.EXP"));
    {
        const test::ReadOnly protection(mount / "ROSA.EXP");
        EXPECT_EQ(library.DeleteFromDisc(0, "A:\\ROSA.EXP", OtherDOS), ConversionResult::AccessDenied);
    }
    for (const std::string& name : {"A:\\rosa.exp"s, "A:\\rosa.exp"s, "A:\\"s, (mount / "EMNET").string()})
        EXPECT_EQ(library.DeleteFromDisc(0, name, OtherDOS), 0) << name;
    EXPECT_THAT(test::namesIn(mount), testing::IsEmpty());
    EXPECT_EQ(library.WriteToDisc(rose, "B:\\ROSA.EXP", OtherDOS), DiscError::DriveNotReady);
}

TEST_F(Library, WaitsOnlyForARealController) {
    const std::string rose = designFile("rosa.dst");
    mountDrive();
    const auto waitOf = [&](const std::function<void()>& work) {
        clock->slept = {};
        work();
        return clock->slept;
    };
    const auto detect = [&] { library.ReadDisc(); };
    const auto convert = [&] { library.ConvertDesign(rose, fetched); };
    EXPECT_EQ(waitOf(detect) + waitOf(convert), 0s);

    useDrive("/dev/fd0");
    library.FormatDisc(OtherDOS);
    EXPECT_EQ(waitOf(detect), 4s);
    EXPECT_EQ(waitOf(convert), 2s);
    library.FormatDisc(ZSKDisc);
    EXPECT_EQ(waitOf(detect), 2s);
}

TEST_F(Library, GivesTheHelperProgramItsTime) {
    const test::RecordingProgram helper(home() / "my helper");
    const Path result = home() / "result; file";
    setFloppy("helper", helper.path());
    setFloppy("helper_result", result);
    mountDrive();

    // It answers after five seconds, with an empty file that it fills three seconds later.
    onYield = [&] {
        if (clock->slept == 5s || clock->slept == 8s)
            test::writeFile(result, clock->slept == 5s ? "" : "FILE:A");
    };
    EXPECT_EQ(library.ReadDisc(), DiscError::NoDesign);
    EXPECT_EQ(clock->slept, 8010ms);
    ASSERT_TRUE(Clock().waitUntil([&] { return helper.arguments().size() == 2; }, 30s, [] {}));
    EXPECT_THAT(helper.arguments(), ElementsAre("/file:" + result.string(), "/cmd:findformat"));

    std::filesystem::remove(result);
    setFloppy("helper", "/bin/true");
    library.ReadDisc();
    EXPECT_EQ(clock->slept, 28010ms);
    setFloppy("helper", home() / "missing");
    library.ReadDisc();
    EXPECT_EQ(clock->slept, 28010ms);
}

}  // namespace
}  // namespace zandor::stitchdisc
