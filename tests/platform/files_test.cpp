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

}  // namespace
}  // namespace zandor::platform
