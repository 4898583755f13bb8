#include "stitchdisc/husqvarna/conversion.h"

#include <gtest/gtest.h>

#include "stitchdisc/husqvarna/formats.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/restrictions.h"

namespace zandor::stitchdisc::husqvarna {
namespace {

using test::home;
using test::writeFile;

Result convert(const Path& source, const Path& destination) {
    return static_cast<Result>(convertFile(home() / source, home() / destination));
}

Design designIn(const Path& name) {
    return formatOf(name.native()).decode(platform::readFile(home() / name));
}

TEST(HusqvarnaConversion, ADstFileComesBackRecordForRecordFromHus) {
    const Bytes original = test::designOf({.stitches = 5000, .blocks = 31}).dst();
    writeFile("rosa.dst", original);
    ASSERT_EQ(convert("rosa.dst", "rosa.Hus"), Result::Done);
    ASSERT_EQ(convert("rosa.Hus", "rosa.Hus"), Result::Done);
    ASSERT_EQ(convert("rosa.Hus", "BACK.DST"), Result::Done);
    EXPECT_TRUE(test::readText(home() / "BACK.DST").substr(512) == asText(original).substr(512));

    // A machine shows the label as the design's name, and reads the lines after AY.
    const std::string header = test::readText(home() / "BACK.DST").substr(0, 125);
    EXPECT_TRUE(header.starts_with("LA:BACK            \rST:")) << header;
    EXPECT_TRUE(header.ends_with("\rMX:+    0\rMY:+    0\rPD:******\r\x1A")) << header;

    const auto colours = designIn("rosa.Hus").colours;
    EXPECT_EQ(colours.size(), 31U);
    EXPECT_EQ(std::ranges::adjacent_find(colours), colours.end());
    EXPECT_LT(std::ranges::max(colours), kColourCount);
}

TEST(HusqvarnaConversion, ColoursTravelBetweenHusAndShv) {
    Design design{.steps = std::vector<Step>(kColourCount - 1, {Action::ColourChange})};
    for (std::uint8_t colour = kColourCount; colour-- > 0;)
        design.colours.push_back(colour);
    writeFile("rosa.hus", encodeHus(design, "rosa"));
    ASSERT_EQ(convert("rosa.hus", "rosa.shv"), Result::Done);
    ASSERT_EQ(convert("rosa.shv", "back.hus"), Result::Done);

    design.colours[1] = 11;  // dark brown comes back as brown
    EXPECT_EQ(designIn("back.hus").colours, design.colours);
}

TEST(HusqvarnaConversion, AFailureLeavesTheOlderFileAndNothingElse) {
    writeFile("good.dst", test::designOf({}).dst());
    writeFile("many.dst", test::designOf({.blocks = 256}).dst());
    writeFile("rosa.vip", "stitches");
    for (const char* name : {"empty.dst", "empty.hus", "empty.shv"})
        writeFile(name, "");
    const auto expectFailure = [](const char* source, const char* name, Result result) {
        const Path destination = home() / "out" / name;
        EXPECT_EQ(convert(source, destination), result) << source << " to " << name;
        EXPECT_EQ(test::readText(destination), "older");
        EXPECT_EQ(test::namesIn(home() / "out"), (std::vector<std::string>{"old.pes", "old.shv"}));
    };
    writeFile("out/old.pes", "older");
    writeFile("out/old.shv", "older");

    expectFailure("missing.hus", "old.shv", Result::CannotRead);
    expectFailure("rosa.vip", "old.shv", Result::UnknownFormat);
    expectFailure("good.dst", "old.pes", Result::UnknownFormat);
    expectFailure("many.dst", "old.shv", Result::DoesNotFit);
    for (const char* name : {"empty.dst", "empty.hus", "empty.shv"})
        expectFailure(name, "old.shv", Result::Damaged);
    {
        const test::FullDisk full(100);
        expectFailure("good.dst", "old.shv", Result::CannotWrite);
    }
    const test::ReadOnly readOnly(home() / "out");
    expectFailure("good.dst", "old.shv", Result::CannotWrite);
}

TEST(HusqvarnaConversion, WritesOnlyWhatTheLastReadLoadedAndKeepsTheFirstError) {
    const Path source = writeFile("rosa.dst", test::designOf({}).dst());
    const Path destination = home() / "rosa.hus";
    Conversion conversion;
    conversion.InitMemory();
    conversion.VBReadFile(source);
    conversion.VBReadFile(home() / "missing.dst");
    conversion.VBWriteFile(destination);
    EXPECT_EQ(conversion.VBGetErrorCode(), static_cast<int>(Result::CannotRead));

    conversion.VBResetErrorCode();
    conversion.VBReadFile(source);
    conversion.CleanMemory();
    EXPECT_EQ(conversion.VBGetErrorCode(), 0);
    conversion.VBWriteFile(destination);
    EXPECT_EQ(conversion.VBGetErrorCode(), static_cast<int>(Result::NoDesign));
    EXPECT_FALSE(platform::fileExists(destination));
}

}  // namespace
}  // namespace zandor::stitchdisc::husqvarna
