#include "platform/file_version.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/desktop/qt_text.h"
#include "tests/support/home.h"
#include "tests/support/locations.h"
#include "tests/support/processes.h"

namespace zandor::platform {
namespace {

using namespace test;

TEST(FileVersion, IsReadFromABuiltProgramEvenWhenStripped) {
    EXPECT_EQ(GetFileVersionText(builtFile("updateprobe")), PROJECT_VERSION);

    const Path stripped = home() / "stripped";
    ASSERT_EQ(run("strip", {"-o", toText(stripped), toText(builtFile("updateprobe"))}).exitCode, 0);
    EXPECT_EQ(GetFileVersionText(stripped), PROJECT_VERSION);
}

TEST(FileVersion, GivesAllFourNumbersInFull) {
    std::string program = readText(builtFile("updateprobe"));
    const VersionNote note{.numbers = {1, 12, 300, 65535}};
    const std::string_view bytes(reinterpret_cast<const char*>(&note), sizeof note);
    const std::size_t start = program.find(bytes.substr(0, offsetof(VersionNote, numbers)));
    program.replace(start, bytes.size(), bytes);

    EXPECT_EQ(GetFileVersionText(writeFile("other", program)), "1.12.300.65535");
    EXPECT_EQ(GetFileVersionText(writeFile("cut", program.substr(0, start + bytes.size() - 1))), "");
}

TEST(FileVersion, IsEmptyForAnyOtherFile) {
    ASSERT_EQ(mkfifo((home() / "pipe").c_str(), 0600), 0);
    const Path files[] = {Path(),
                          home(),
                          home() / "missing",
                          home() / "pipe",
                          "/bin/sh",
                          writeFile("empty", ""),
                          writeFile("wild", "\177ELF\2" + std::string(200, '\xFF'))};
    for (const Path& file : files)
        EXPECT_EQ(GetFileVersionText(file), "") << file;
}

}  // namespace
}  // namespace zandor::platform
