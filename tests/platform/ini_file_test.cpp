#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include "tests/support/home.h"

namespace zandor::platform {
namespace {

using namespace test;

TEST(IniFile, ReadsInAnyCaseAndFallsBackOnRubbish) {
    const IniFile ini(
        writeFile("a.ini", "\xEF\xBB\xBF[Exibir]\r\n; Off=1\r\nOn = 2\r\nWord=1x\r\n[other]\nOff=1"));
    EXPECT_TRUE(ini.flag("exibir", "ON", false));
    EXPECT_FALSE(ini.flag("Exibir", "Off", false));
    EXPECT_EQ(ini.integer("Exibir", "Word", 7), 7);
    EXPECT_EQ(IniFile(home()).text("a", "b", "none"), "none");
}

TEST(IniFile, WritingKeepsCommentsAndOtherProgramsKeys) {
    const Path path = writeFile("a.ini", "; note\n[a]\nx=1\n\n[b]\ny=2\n");
    IniFile mine(path);
    IniFile(path).writeInteger("a", "theirs", 5);

    mine.writeText("A", "x", "two\nlines=3");
    mine.writeFlag("c", "z", true);

    EXPECT_EQ(readText(path), "; note\n[a]\nx=two lines=3\ntheirs=5\n\n[b]\ny=2\n\n[c]\nz=1\n");
}

TEST(IniFile, AddsAMissingSectionOnceAndTakesKeysIntoIt) {
    const Path path = writeFile("a.ini", "[A\\b]\nx=1\n");
    IniFile ini(path);
    ini.addSection("a\\B");
    EXPECT_EQ(readText(path), "[A\\b]\nx=1\n");

    ini.addSection("c");
    ini.addSection("C");
    ini.writeFlag("c", "z", true);
    EXPECT_EQ(readText(path), "[A\\b]\nx=1\n\n[c]\nz=1\n");
}

}  // namespace
}  // namespace zandor::platform
