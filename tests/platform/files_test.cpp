#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/side_files.h"
#include "tests/support/home.h"
#include "tests/support/restrictions.h"

namespace zandor::platform {
namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::ElementsAre;

TEST(Files, AFailedSaveLeavesTheOldFileAndNothingElse) {
    const Path file = writeFile("loja/rosa.dst", "the only copy");
    {
        const FullDisk full(100);
        EXPECT_THROW(replaceFile(file, Bytes(1000)), FileError);
    }
    {
        const ReadOnly locked(file.parent_path());
        EXPECT_THROW(replaceFile(file, Bytes(1)), FileError);
    }
    EXPECT_EQ(readText(file), "the only copy");
    EXPECT_THAT(namesIn(file.parent_path()), ElementsAre("rosa.dst"));
}

TEST(Files, SavingKeepsLinksAndPrivacy) {
    const Path file = writeFile("secret.ini", "old");
    fs::permissions(file, fs::perms{0600});
    fs::create_symlink(file, home() / "link");

    replaceFile(home() / "link", asBytes("new"));

    EXPECT_EQ(readText(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms{0600});
}

TEST(Files, ReadingRefusesWhatCouldBlock) {
    mkfifo((home() / "pipe.dst").c_str(), 0600);
    for (const Path& path : {home() / "pipe.dst", home(), Path("/dev/zero"), home() / "missing"})
        EXPECT_THROW(readFile(path), FileError) << path;
}

TEST(Files, TheTemporaryFolderMustBePrivate) {
    fs::permissions(GetTempFolder(), fs::perms::all);
    EXPECT_THROW(GetTempFolder(), FileError);
}

TEST(SideFiles, AreFoundInAnyLetterCase) {
    const struct {
        const char* design;
        const char* side;
    } cases[] = {
        {"a.dst", "a.rgb"}, {"Pé b.DST", "Pé b.RGB"}, {"c.1.dst", "c.1.Rgb"}, {"ROSA.DST", "rosa.rgb"}};
    for (const auto& [design, side] : cases) {
        const Path expected = writeFile(side, "");
        EXPECT_EQ(findSideFile(writeFile(design, ""), ".rgb"), expected);
    }
}

TEST(SideFiles, AreNotTakenFromADesignOfAnotherSpelling) {
    writeFile("rosa.dst", "");
    writeFile("rosa.tfi", "");
    EXPECT_EQ(sideFilePath(writeFile("ROSA.DST", ""), ".tfi"), home() / "ROSA.tfi");
}

// A design that is about to take a name must see every design that would read its data there, and
// those are the ones that the lookup leads to it, in whatever letter case they are written.
TEST(SideFiles, AreReadByTheDesignsThatFindThem) {
    const std::string_view types[] = {".DST", ".EXP", ".JEF", ".PES"};
    for (const char* name : {"Girassol.pes", "girassol.EXP", "GIRASSOL.JEF", "gIRASSOL.dst", "Girassol 2.pes",
                             "Rosa.pes", "Rosa.tfi", "ROSA.DST", "rosa.dst", "rosa.tfi", "rosa.txt"})
        writeFile(Path("loja") / name, "");
    const Path shop = home() / "loja";
    const Path sunflower = shop / "girassol.tfi";

    EXPECT_THAT(designsReading(sunflower, types), ElementsAre(shop / "GIRASSOL.JEF", shop / "Girassol.pes",
                                                              shop / "gIRASSOL.dst", shop / "girassol.EXP"));
    EXPECT_THAT(designsReading(shop / "Girassol.TFI", types), ElementsAre(shop / "Girassol.pes"));
    EXPECT_THAT(designsReading(shop / "rosa.tfi", types), ElementsAre(shop / "rosa.dst"));
    // A design that arrives under the all-lower name takes the file from its namesake of the same type.
    EXPECT_THAT(designsReading(sunflower, types, shop / "girassol.dst"),
                ElementsAre(shop / "GIRASSOL.JEF", shop / "Girassol.pes", shop / "girassol.EXP"));

    // The check and the lookup agree on every design, once the file is there.
    writeFile(sunflower, "");
    for (const auto& entry : std::filesystem::directory_iterator(shop)) {
        const Path& design = entry.path();
        for (const Path& sideFile : {sunflower, shop / "rosa.tfi", shop / "Rosa.tfi"}) {
            const bool reads = std::ranges::count(types, upperExtension(design)) > 0 &&
                               findSideFile(design, ".tfi") == sideFile;
            EXPECT_EQ(std::ranges::count(designsReading(sideFile, types), design), reads ? 1 : 0)
                << design << " " << sideFile;
        }
    }
}

}  // namespace
}  // namespace zandor::platform
