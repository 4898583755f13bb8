#include "stitchdisc/convert/conversion.h"

#include <gmock/gmock.h>

#include <random>
#include <set>
#include <span>

#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/husqvarna/formats.h"
#include "tests/stitchdisc/convert/design_files.h"
#include "tests/support/restrictions.h"

namespace zandor::stitchdisc {
namespace {

using platform::readFile;
using test::home;
using test::writeFile;
using testing::ElementsAre;

/// What a conversion writes at that offset of a file of that name.
struct WrittenBytes {
    const char* name;
    std::size_t offset;
    const char* bytes;
};

void expectWritten(const Path& source, const WrittenBytes& file) {
    ASSERT_EQ(ExportDesign(source, home() / file.name, {}).code, 0) << file.name;
    EXPECT_EQ(slice(home() / file.name, file.offset, hex(file.bytes).size()), hex(file.bytes)) << file.name;
}

/// A file as another program writes it: a header of that many bytes, then these records.
struct ImportedFile {
    const char* name;
    std::size_t header;
    const char* bytes;
    Records records;
};

/// Each file, written as that program would, reads as its records.
void expectImported(std::span<const ImportedFile> files) {
    for (const auto& [name, header, bytes, records] : files) {
        Bytes file(header);
        append(file, hex(bytes));
        EXPECT_EQ(imported(writeFile(name, file)), records) << name;
    }
}

Path named(const std::string& stem, const Format& format) {
    return home() /
           (stem + "." + std::string(format.ending) + (format.code == FormatCode::BarudanU ? "01" : ""));
}

/// Each block's needle positions as seen from the last one, so that a shift makes no difference.
std::vector<Records> blocksOf(const Path& design) {
    EXPECT_EQ(ConvertDesign(design, home() / "back.dst", {}).code, 0) << design;
    std::vector<Records> blocks(1);
    for (const Record& record : imported(home() / "back.dst")) {
        if (record[0] == 2)
            blocks.emplace_back();
        else if (record[0] == 0 && (blocks.back().empty() || blocks.back().back() != record))
            blocks.back().push_back(record);
    }
    const Record last = blocks.back().empty() ? Record() : blocks.back().back();
    for (Records& block : blocks) {
        for (Record& record : block)
            record = {0, record[1] - last[1], record[2] - last[2]};
    }
    return blocks;
}

TEST(Convert, KeepsNeedlePositionsAndBlocksInEveryFormatByBothRoads) {
    const Path design = dstOf({.stitches = 600, .blocks = 3});
    const std::vector<Records> original = blocksOf(design);
    for (const Format& format : allFormats()) {
        for (const auto convert : {ConvertDesign, ExportDesign}) {
            SCOPED_TRACE(format.ending);
            ASSERT_EQ(convert(design, named("out", format), {}).code, 0);
            const std::vector<Records> blocks = blocksOf(named("out", format));
            ASSERT_EQ(blocks.size(), original.size());
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                // Formats differ in the stitches with which a block starts, and in nothing after those.
                ASSERT_NEAR(blocks[i].size(), original[i].size(), 2);
                EXPECT_TRUE(std::equal(original[i].rbegin(), original[i].rend() - 2, blocks[i].rbegin()));
            }
        }
    }
}

TEST(Convert, ReadsOneDesignAlikeFromFilesThatItDidNotWrite) {
    const test::DesignBuilder design = test::designOf({.stitches = 50});
    const Records original = blocksOf(writeFile("a.dst", design.dst())).front();
    for (const Path& file : {writeFile("a.pes", design.pes()), writeFile("a.jef", design.jef()),
                             writeFile("a.exp", design.exp())})
        EXPECT_EQ(blocksOf(file).front(), original) << file;
}

TEST(Convert, TellsAFormatByTheLastThreeCharactersOfAName) {
    const std::pair<const char*, int> cases[] = {{"a.dSt", 0},  {"DST", 0},    {"a.U99", 17}, {"U1", 17},
                                                 {"a.   ", 11}, {"a.10o", 10}, {"a.t05", 26}, {"a.vip", -2},
                                                 {"AB", -2},    {"", -2}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(static_cast<int>(DesignFormatCode(name)), code) << name;
}

/// The colour index of each colour record of an SHV file.
std::vector<int> shvColours(const Path& shv) {
    const Bytes file = platform::readFile(shv);
    std::size_t at = 86;
    at += 1 + file.at(at);
    const std::size_t rows = file.at(at);
    const std::size_t pixels = file.at(at + 1);
    at += 6 + rows * ((pixels + 1) / 2);
    std::vector<int> colours(file.at(at));
    at += 1 + 6 + 8 + 4;
    for (int& colour : colours) {
        colour = file.at(at + 4);
        at += 14;
    }
    return colours;
}

std::vector<int> husColours(const Path& hus) {
    const Bytes file = platform::readFile(hus);
    std::vector<int> colours(readLittleEndian<std::uint32_t>(file, 8));
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = readLittleEndian<std::uint16_t>(file, 42 + 2 * i);
    return colours;
}

TEST(Convert, CarriesThreadsThroughTablesPalettesAndSideFiles) {
    const Path design = dstOf({.stitches = 60, .blocks = 3});
    writeFile("design.rgb", hex("FF 00 00 00  00 00 00 00  FF 00 00 00"));
    for (const std::string name : {"a.dsb", "b.exp", "c.emd", "d.jef", "e.sew", "f.xxx", "g.vst", "h.pcs",
                                   "i.pcm", "j.hus", "k.shv"}) {
        ASSERT_EQ(ConvertDesign(design, home() / name, {}).code, 0);
        // These files name their own threads, and a machine reads nothing beside them.
        if (name.ends_with("hus") || name.ends_with("shv"))
            std::filesystem::remove(home() / (name.substr(0, 2) + "RGB"));
        imported(home() / name);
        EXPECT_EQ(slice(home() / "in.qep", 113, 9), hex("FF 00 00  00 00 00  FF 00 00")) << name;
    }
    EXPECT_EQ(test::readText(home() / "c.COL"), "3\r\n1,255,0,0\r\n2,0,0,0\r\n3,255,0,0\r\n");
    EXPECT_THAT(husColours(home() / "j.hus"), ElementsAre(3, 0, 3));
    EXPECT_THAT(shvColours(home() / "k.shv"), ElementsAre(3, 0, 3));

    imported(writeFile("many.dst", test::designOf({.blocks = 100}).dst()));
    EXPECT_EQ(slice(home() / "in.qep", 113 + 3 * 94, 3), hex("0E 1F 7C"));  // the palette starts again
}

TEST(Convert, KeepsTheThreadsThatHusAndShvFilesNameBetweenThem) {
    husqvarna::Design green{.steps = {{husqvarna::Action::Stitch, 10, 10},
                                      {husqvarna::Action::ColourChange},
                                      {husqvarna::Action::Stitch, 10, 0},
                                      {husqvarna::Action::ColourChange},
                                      {husqvarna::Action::Stitch, 0, 10}},
                            .colours = {2, 13, 27}};  // green, dark blue and dark brown, which SHV lacks
    writeFile("green.hus", husqvarna::encodeHus(green, "green"));
    ASSERT_EQ(ConvertDesign(home() / "green.hus", home() / "green.shv", {}).code, 0);
    EXPECT_THAT(shvColours(home() / "green.shv"), ElementsAre(2, 33, 11));

    std::filesystem::remove(home() / "green.RGB");
    ASSERT_EQ(ConvertDesign(home() / "green.shv", home() / "back.hus", {}).code, 0);
    EXPECT_THAT(husColours(home() / "back.hus"), ElementsAre(2, 13, 11));
    imported(home() / "green.shv");
    EXPECT_EQ(slice(home() / "in.qep", 113, 9), hex("33 CC 66  00 00 7F  99 4B 00"));

    // From colours, each file takes the nearest thread that it can name.
    writeFile("design.rgb", hex("33 CC 66 00  00 00 7F 00  00 FF 00 00"));
    const Path design = dstOf({.stitches = 30, .blocks = 3});
    ASSERT_EQ(ConvertDesign(design, home() / "near.shv", {}).code, 0);
    EXPECT_THAT(shvColours(home() / "near.shv"), ElementsAre(2, 33, 8));
    ASSERT_EQ(ConvertDesign(design, home() / "near.hus", {}).code, 0);
    EXPECT_THAT(husColours(home() / "near.hus"), ElementsAre(8, 13, 2));
}

TEST(Convert, GivesHusAndShvFilesTheSourcesThreadsOnBothRoads) {
    const test::DesignBuilder design = test::designOf({.stitches = 30, .blocks = 3});
    const Path plain = writeFile("plain.dst", design.dst());
    const Path coloured = writeFile("coloured.dst", design.dst());
    writeFile("coloured.rgb", hex("FF 00 00 00  FF FF 00 00  00 00 00 00"));
    const struct {
        Path source;
        std::vector<int> hus;
        std::vector<int> shv;
    } cases[] = {
        {writeFile("a.pes", design.pes({5, 13, 20})), {3, 5, 0}, {3, 5, 0}},  // red, yellow, black
        {writeFile("a.jef", design.jef({10, 3, 2})), {3, 5, 12}, {3, 5, 12}},
        {coloured, {3, 5, 0}, {3, 5, 0}},
        // A design that names no threads takes the machine's in turn, so that neighbours differ.
        {plain, {0, 1, 2}, {0, 1, 2}},
    };
    for (const auto& [source, hus, shv] : cases) {
        ASSERT_EQ(ExportDesign(source, home() / "out.hus", {}).code, 0) << source;
        EXPECT_EQ(husColours(home() / "out.hus"), hus) << source;
        ASSERT_EQ(ExportDesign(source, home() / "out.shv", {}).code, 0) << source;
        EXPECT_EQ(shvColours(home() / "out.shv"), shv) << source;
        if (source != plain) {
            ASSERT_EQ(ConvertDesign(source, home() / "through.hus", {}).code, 0) << source;
            EXPECT_EQ(husColours(home() / "through.hus"), hus) << source;
        }
    }
}

TEST(Convert, WritesEachFormatsRecords) {
    const Path source = qepOf({{0, 1, -2}, {1, -4, -9}, {2, -4, -9}, {1, -2, -9}, {0, -2, -8}, {6, 0, 0}});
    const WrittenBytes cases[] = {
        {"a.dsb", 512, "80 02 01  A1 07 05  88 00 00  81 00 02  C0 01 00  F8 00 00"},
        {"a.dsz", 512, "02 01 80  07 05 C1  00 00 83  00 02 81  01 00 A0  00 00 90"},
        {"a.ksm", 512, "0 0 87  2 1 98  7 5 D7  0 0 9B  0 2 97  1 0 B8  0 0 93  0 0 88"},
        {"a.10o", 0, "80 02 01  B0 07 05  85 00 00  90 00 02  C0 01 00  87 00 00"},
        {"a.t01", 0, "04 0 0 0 0 0 0 0 0 0 0 0  00 00 83  00 00 83"},
        {"a.exp", 0, "01 02  80 04 FB 07  80 01 00 00  80 04 02 00  00 FF"},
        {"a.emd", 48, "80 7D  01 02  80 80 FB 07  80 2A  80 80 02 00  00 FF  80 FD"},
        // The source's header names one colour too few, and the table must not run into the stitches.
        {"a.jef", 128, "0D 0 0 0  80 02 0 0  01 02  80 02 FB 07  80 01 0 0  80 02 02 00  00 FF  80 10"},
        {"a.xxx", 256, "7F 01 0 0  01 02  7E FB FF 07 00  7F 08 0 0  7E 02 0 0 0  00 FF  7F 18 0 0 7F 7F"},
        {"a.   ", 357, "01  04 02  FF 01 0E 0B  FF 0A 00 00  FF 01 00 04  03 00  FF 18"},
        {"a.vst", 1024, "01 FE 0A  FB F9 1E  00 00 3C  02 00 1E  00 01 0A"},
        {"a.cnd", 0, "81 0 06 0 0C  87 09 0 0 0  C1 0 18 0 36  87 0A 0 0 0  87 2D 0 0 0"},
        {"a.pcs", 68, "02 00  0 0 0 0 0 0 0 0 03  99 68 01 0 33 5A 01 0 0"},
        {"a.pcm", 47, "0 01 68 99 0 01 5A 33 0"},
    };
    for (const WrittenBytes& file : cases) {
        ASSERT_NO_FATAL_FAILURE(expectWritten(source, file));
    }
}

TEST(Convert, ReadsWhatOtherProgramsWrite) {
    const ImportedFile cases[] = {
        // The needle goes down where the travel ends and sews the code's move; a needle select that moves
        // sews the block's last stitch before the change.
        {"a.ksm",
         512,
         "0 0 87  0 0 8B  0 5 80  0 1 99  0 2 9D  0 1 99",
         {{1, 0, 0}, {1, 0, 0}, {1, 5, 0}, {0, 5, 0}, {0, 6, 0}, {0, 8, 0}, {2, 8, 0}, {0, 8, 0}, {0, 9, 0}}},
        {"a.dsz",
         512,
         "0 1 80  0 0 8F  0 1 80  0 0 93  0 0 83",
         {{0, 1, 0}, {2, 1, 0}, {0, 2, 0}, {2, 2, 0}}},
        {"a.xxx", 256, "7F 01 05 00  7F 17 0 0  7D 10 00 F0 FF", {{1, 5, 0}, {2, 5, 0}, {0, 21, 16}}},
        // Records without the two low bits that every record has are padding, not stitches at the origin.
        {"a.tap",
         0,
         "00 00 00  00 00 00  00 00 83  01 00 03  00 00 03  00 00 F3",
         {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}},
        // Every function record has a move: a trim's is the last stitch before the cut, and 1A changes the
        // colour.
        {"c.xxx",
         256,
         "0A 00  14 00  7F 03 00 00  7F 08 00 00  46 00  7F 1A 00 00  7F 03 05 00  05 00  7F 03 00 00  7F 7F",
         {{0, 10, 0},
          {0, 30, 0},
          {20, 30, 0},
          {2, 30, 0},
          {0, 100, 0},
          {2, 100, 0},
          {0, 105, 0},
          {20, 105, 0},
          {0, 110, 0},
          {20, 110, 0}}},
        // Some end the stitches with the trailer's code, and have no end code after it.
        {"b.xxx", 256, "05 00  7F 18 0 0  0 0 0 0  0 0 0 0", {{0, 5, 0}}},
        {"a.exp", 0, "80 80 05 05 03 04  80 01 80 04 01 00", {{0, 3, -4}, {2, 3, -4}, {1, 4, -4}}},
        // An EMD file opens with a code of its own. A change has no pair of its own, and the way to the next
        // colour is a jump.
        {"a.emd",
         48,
         "80 7D  80 80 03 00  05 02  80 2A  80 80 0A 00  00 00  80 FD",
         {{1, 3, 0}, {0, 8, -2}, {2, 8, -2}, {1, 18, -2}, {0, 18, -2}}},
        {"a.pcm", 38, "0 0 0 0 0 0 0 0 03  0 01 68 97 0 01 58 FE 04", {{1, 1, 0}}},
        {"a.cnd", 0, "81 00 3C 00 78  87 20 00 03 74", {{7, 10, -20}, {20, 0, 5000}}},
    };
    expectImported(cases);
}

TEST(Convert, PutsNoNeedleDownForAFunctionRecordOfNoLength) {
    // Each file sews the same three stitches, and cuts the thread before its jump, as the programs that
    // write these records do: a start record, speeds, trims and an end without its signs.
    const Records sewn = {{1, 10, -5}, {0, 10, -5}, {0, 11, -5}, {20, 11, -5}, {1, 61, -5}, {0, 63, -8}};
    const ImportedFile cases[] = {
        {"a.10o", 0, "8A 00 00  90 05 0A  80 00 00  80 00 01  81 00 00  90 00 32  80 03 02  87 00 00", sewn},
        {"a.dsb", 512, "81 05 0A  82 00 00  80 00 01  86 00 00  81 00 32  82 03 02  98 00 00  1A 00 00",
         sewn},
        {"a.u01", 256, "81 05 0A  84 00 00  80 00 01  E7 00 00  81 00 32  84 03 02  98 00 00", sewn},
        {"a.dsz", 512, "05 0A 81  00 00 80  00 01 80  00 00 9B  00 32 81  03 02 80  00 00 90", sewn},
    };
    expectImported(cases);
}

TEST(Convert, PutsEachKsmNeedleDownWhereTheSameProgramsDstHasIt) {
    const ImportedFile cases[] = {
        // A program that puts the needle down at the end of a needle's travel with a plain record of no
        // length, and a code on the move after it: a stitch, or the first of the equal pieces of a long way.
        // Where that code goes nowhere, the move after it is the one.
        {"a.ksm",
         512,
         "0 0 87  0 0 8B  0 50 80  0 0 80  0 70 99  0 70 80  0 64 97  0 64 98  0 0 8C  0 30 80  0 0 80  "
         "0 14 99  0 14 80  0 0 8D  0 30 80  0 0 80  0 0 99  0 60 80  0 60 97  0 60 98  0 0 9B  0 0 88",
         {{1, 0, 0},   {1, 0, 0},   {1, 80, 0},  {0, 80, 0},  {1, 192, 0}, {0, 304, 0}, {1, 404, 0},
          {0, 504, 0}, {2, 504, 0}, {1, 552, 0}, {0, 552, 0}, {0, 572, 0}, {0, 592, 0}, {2, 592, 0},
          {1, 640, 0}, {0, 640, 0}, {1, 640, 0}, {1, 736, 0}, {1, 832, 0}, {0, 928, 0}, {1, 928, 0}}},
        // One that ends the travel with its own codes, and puts the needle down with the code of no length.
        {"b.ksm",
         512,
         "0 0 87  0 0 8B  0 0 89  0 50 80  0 50 8A  0 0 99  0 64 97  0 64 98  0 0 88",
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 80, 0}, {1, 160, 0}, {0, 160, 0}, {1, 260, 0}, {0, 360, 0}}},
        // That one again: a code that ends the travel and moves puts the needle down where it lands and
        // sews the move; a needle select that moves is the last stitch, and one of no length after a plain
        // stitch sews once more in place, but not after the code that ends the jumps; an end code that
        // moves is the last stitch.
        {"c.ksm",
         512,
         "0 0 87  0 0 8B  0 32 80  0 64 99  0 0A 80  0 0A 8C  0 0 89  0 14 80  0 0 99  0 0A 80  0 0 90  "
         "0 0 89  0 0A 8A  0 05 99  0 05 80  0 14 97  0 0A 98  0 0 8D  0 0 89  0 0A 8A  0 0 99  0 14 88",
         {{1, 0, 0},   {1, 0, 0},   {1, 50, 0},  {0, 50, 0},  {0, 150, 0}, {0, 160, 0}, {0, 170, 0},
          {2, 170, 0}, {1, 170, 0}, {1, 190, 0}, {0, 190, 0}, {0, 200, 0}, {0, 200, 0}, {2, 200, 0},
          {1, 200, 0}, {1, 210, 0}, {0, 210, 0}, {0, 215, 0}, {0, 220, 0}, {1, 240, 0}, {0, 250, 0},
          {2, 250, 0}, {1, 250, 0}, {1, 260, 0}, {0, 260, 0}, {0, 280, 0}}},
        // The first program's select of no length after a plain stitch only changes the colour.
        {"d.ksm",
         512,
         "0 0 87  0 0 8B  0 0 80  0 0A 80  0 0 8C  0 14 80  0 0 80  0 0A 80  0 0 88",
         {{1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 10, 0}, {2, 10, 0}, {1, 30, 0}, {0, 30, 0}, {0, 40, 0}}},
    };
    expectImported(cases);

    // Ours read back with every needle-down, also where a jump lands on no length and long stitches follow.
    test::DesignBuilder design;
    design.jumpTo(30, 0).jumpTo(60, 0).stitchTo(60, 0).stitchTo(160, 0).stitchTo(260, 0).jumpTo(300, 40);
    design.stitchTo(310, 40).changeColour().jumpTo(400, 0).stitchTo(400, 0).stitchTo(405, 5);
    design.changeColour().stitchTo(410, 5).jumpTo(900, 5).stitchTo(905, 0);
    const auto sewn = [](const Path& file) {
        Records needles;
        std::ranges::copy_if(imported(file), std::back_inserter(needles),
                             [](const Record& r) { return r[0] == 0 || r[0] == 2; });
        return needles;
    };
    const Path dst = writeFile("ours.dst", design.dst());
    ASSERT_EQ(ConvertDesign(dst, home() / "ours.ksm", {}).code, 0);
    EXPECT_EQ(sewn(home() / "ours.ksm"), sewn(dst));
}

TEST(Convert, KeepsEachStateFromOneInterchangeFileToAnother) {
    const Path source = qepOf({{0, 10, 0}, {23, 10, 5}, {31, 10, 0}, {31, 11, 0}, {24, 20, 5}, {0, 30, 5}});
    ASSERT_EQ(ExportDesign(source, home() / "copy.qep", {}).code, 0);
    // A stop given by a control record is the same as a stop record.
    EXPECT_EQ(recordsOf(home() / "copy.qep"),
              (Records{{0, 10, 0}, {23, 10, 5}, {31, 10, 0}, {23, 10, 5}, {24, 20, 5}, {0, 30, 5}}));
    EXPECT_EQ(slice(home() / "copy.qep", 103, 2), hex("04 00"));

    ASSERT_EQ(ExportDesign(source, home() / "copy.qcd", {}).code, 0);
    EXPECT_EQ(recordsOf(home() / "copy.qcd"),
              (Records{{0, 10, 0}, {2, 10, 5}, {2, 10, 5}, {2, 20, 5}, {0, 30, 5}}));
}

TEST(Convert, TakesANeedleNamedBeforeTheFirstStitchForTheColourToStartWith) {
    const ImportedFile cases[] = {
        {"a.dsb",
         512,
         "E9 00 00  81 00 05  80 00 01  89 00 00  80 02 00  F8 00 00",
         {{1, 5, 0}, {0, 6, 0}, {2, 6, 0}, {0, 6, -2}}},
        {"a.u01",
         256,
         "C9 03 00  80 00 01  8A 00 00  80 00 01  F8 00 00",
         {{1, 0, 3}, {0, 1, 3}, {2, 1, 3}, {0, 2, 3}}},
        // The change before the end opens no block either. As earlier versions of ours wrote it, a code that
        // ends the jumps and goes nowhere is only a switch.
        {"a.ksm",
         512,
         "0 0 87  0 0 9B  0 0 98  0 1 80  0 0 9B  0 0 98  0 1 80  0 0 9B  0 0 93  0 0 88",
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}, {1, 2, 0}}},
    };
    for (const auto& [name, header, bytes, records] : cases) {
        Bytes file(header);
        append(file, hex(bytes));
        EXPECT_EQ(imported(writeFile(name, file)), records) << name;
        EXPECT_EQ(slice(home() / "in.qep", 103, 2), hex("02 00")) << name;
    }
}

TEST(Convert, TakesTheNeedleToAColourChangeAsAJumpWouldGoThere) {
    // Machines and readers of these formats stop at a colour-change record that moves.
    const Path jumping = writeFile(
        "jump/made.qep",
        readFile(qepOf(
            {{0, 10, 0}, {1, 20, -5}, {2, 20, -5}, {0, 21, -5}, {1, 321, -5}, {2, 321, -5}, {0, 322, -5}})));
    const Path moving = qepOf({{0, 10, 0}, {2, 20, -5}, {0, 21, -5}, {2, 321, -5}, {0, 322, -5}, {6, 0, 0}});
    const WrittenBytes cases[] = {
        {"a.dst", 515, "05 00 03  65 40 83  00 00 C3  01 00 03"},
        {"a.dsb", 512, "80 00 0A  81 05 0A  88 00 00  80 00 01  81 00 2A"},
        {"a.dsz", 512, "00 0A 80  05 0A 81  00 00 83  00 01 80  00 2A 81"},
        {"a.10o", 0, "80 00 0A  90 05 0A  85 00 00  80 00 01  90 00 2A"},
        {"a.u01", 256, "80 00 0A  81 05 0A  88 00 00"},
        {"a.tap", 3, "05 00 03  65 40 83  00 00 C3"},
        {"a.t01", 18, "05 00 03  65 40 83  00 00 C3"},
        {"a.t03", 15, "80 00 0A  81 05 0A  88 00 00"},
        {"a.t04", 15, "00 0A 80  05 0A 81  00 00 83"},
        {"a.t05", 15, "00 0A 80  05 0A 81  00 00 83"},
    };
    for (const WrittenBytes& file : cases) {
        ASSERT_NO_FATAL_FAILURE(expectWritten(moving, file));
        // A long way is split as the same way in jumps would be, and the headers count the pieces.
        ASSERT_EQ(ExportDesign(jumping, home() / "jump" / file.name, {}).code, 0) << file.name;
        EXPECT_EQ(readFile(home() / file.name), readFile(home() / "jump" / file.name)) << file.name;
    }
}

/// The needle positions in the order sewn, each seen from the one before it.
Records needleSteps(const Path& design) {
    Records steps;
    Record last = {0, 0, 0};
    for (const Record& record : imported(design)) {
        if (record[0] != 0)
            continue;
        if (!steps.empty() || last != Record{0, 0, 0})
            steps.push_back({0, record[1] - last[1], record[2] - last[2]});
        last = record;
    }
    return steps;
}

TEST(Convert, PutsTheNeedleDownNowhereMoreWhereTheThreadIsCut) {
    // The interchange file has the trim that a run of jumps makes. It moves nothing, so where a format has
    // no code for it, it is a jump of no length: a stitch there would sew once more in the same hole.
    const Path source = qepOf({{0, 10, 0}, {31, 9, 0}, {1, 60, 0}, {0, 62, -3}});
    const WrittenBytes cases[] = {
        {"a.dsb", 512, "80 00 0A  81 00 00  81 00 32  80 03 02  F8 00 00"},
        {"a.u01", 256, "80 00 0A  81 00 00  81 00 32  80 03 02  F8 00 00"},
        {"a.dsz", 512, "00 0A 80  00 00 81  00 32 81  03 02 80  00 00 90"},
        {"a.10o", 0, "80 00 0A  90 00 00  90 00 32  80 03 02"},
        {"a.ksm", 512, "0 0 87  0 0A 98  0 0 97  0 32 80  03 02 98  0 0 93"},
        {"a.emd", 48, "80 7D  0A 00  80 80 00 00  80 80 32 00  02 03  80 FD"},
        {"a.xxx", 256, "7F 01 0 0  0A 00  7E 32 00 00 00  02 03  7F 18"},
        {"a.   ", 358, "00 14  FF 01 00 00  FF 01 00 64  06 04  FF 18"},
        {"a.jef", 124, "80 02 0 0  0A 00  80 02 32 00  02 03  80 10"},
        {"a.exp", 0, "0A 00  80 04 0 0  80 04 32 00  02 03"},
    };
    for (const WrittenBytes& file : cases) {
        ASSERT_NO_FATAL_FAILURE(expectWritten(source, file));
    }

    // Machines cut the thread at a long run of DST jumps, and the design goes through the interchange file.
    test::DesignBuilder design;
    design.stitchTo(10, 0).stitchTo(20, 5).stitchTo(20, 10);
    for (int jump = 1; jump <= 6; ++jump)
        design.jumpTo(20 + 40 * jump, 10);
    design.stitchTo(262, 14).stitchTo(270, 10).stitchTo(275, 12);
    const Path dst = writeFile("trimmed.dst", design.dst());
    const Records sewn = needleSteps(dst);
    for (const char* name :
         {"b.dst", "b.t01", "b.tap", "b.dsb", "b.u01", "b.t03", "b.dsz", "b.t04", "b.10o", "b.exp", "b.emd",
          "b.jef", "b.sew", "b.xxx", "b.   ", "b.pcs", "b.pcm", "b.hus", "b.shv"}) {
        ASSERT_EQ(ConvertDesign(dst, home() / name, {}).code, 0) << name;
        EXPECT_EQ(needleSteps(home() / name), sewn) << name;
    }
}

TEST(Convert, HaltsTheMachineAtAStopInEveryThreeByteFormat) {
    // An Emnet stop comes to these formats as it is. Only the interchange file makes it a colour change.
    Bytes emnet(358, ' ');
    emnet.back() = 0x01;
    append(emnet, hex("04 02  FF 08 00 0A  04 02  FF 18"));
    const Path source = writeFile("stop.   ", emnet);
    const WrittenBytes cases[] = {
        {"a.10o", 0, "80 02 01  90 00 05  85 00 00  80 02 01  87 00 00"},
        {"a.dst", 515, "41 80 03  06 02 83  00 00 C3  41 80 03  00 00 F3"},
        {"a.dsb", 512, "80 02 01  81 00 05  88 00 00  80 02 01  F8 00 00"},
        {"a.dsz", 512, "02 01 80  00 05 81  00 00 82  02 01 80  00 00 90"},
    };
    for (const WrittenBytes& file : cases) {
        ASSERT_NO_FATAL_FAILURE(expectWritten(source, file));
        // Read back, as a colour change, or as the stop that the interchange file keeps from ZSK.
        const Records back = imported(home() / file.name);
        EXPECT_EQ(std::ranges::count_if(back, [](const Record& r) { return r[0] == 2 || r[0] == 23; }), 1)
            << file.name;
    }
}

TEST(Convert, WritesTheInterchangeHeaderAndFindsTrims) {
    imported(writeFile("a.exp", hex("0A 00 00 EC")));
    EXPECT_EQ(asText(slice(home() / "in.qep", 0, 94)),
              "LA:$TEMP.TM DSC.   \rST:      3\rCO:  1\r+X:   10\r-X:    0\r+Y:    0\r-Y:   20\rAX:+   "
              "10\rAY:-   20\r");
    EXPECT_EQ(slice(home() / "in.qep", 103, 10), hex("01 00  05 0 0 0  0B 02 0 0"));

    for (const int jumps : {4, 5, 9}) {
        test::DesignBuilder design;
        design.stitchTo(1, 1);
        for (int i = 1; i <= jumps; ++i)
            design.jumpTo(10 * i, 0);
        const Records records = imported(writeFile("a.dst", design.dst()));
        EXPECT_EQ(std::ranges::count(records, Record{31, 9, 0}), jumps > 4 ? 1 : 0);
    }
}

TEST(Convert, SplitsALongMoveUntilEveryPieceFits) {
    ASSERT_EQ(ExportDesign(qepOf({{0, 3000, 0}}), home() / "a.dst", {.MaxStitchLen = 20}).code, 0);
    const Records records = imported(home() / "a.dst");
    EXPECT_EQ(records[150], (Record{1, 2850, 0}));
    EXPECT_EQ(records.back(), (Record{0, 3000, 0}));
}

TEST(Convert, LiftsTheNeedleOverAnXxxDesignsJumps) {
    test::DesignBuilder design;
    design.stitchTo(10, 10).jumpTo(600, 400).stitchTo(610, 400).stitchTo(610, 410).jumpTo(-500, -300);
    design.stitchTo(-490, -300).changeColour().jumpTo(0, 500).stitchTo(5, 505);
    const auto needleDowns = [](const Path& file) {
        std::set<std::pair<int, int>> positions;
        for (const auto& [type, x, y] : imported(file))
            if (type == 0)
                positions.insert({x, y});
        return positions;
    };
    // A PES file's change takes the move after it, which is no stitch.
    for (const Path& source : {writeFile("jumps.dst", design.dst()), writeFile("jumps.pes", design.pes())}) {
        ASSERT_EQ(ConvertDesign(source, home() / "a.xxx", {}).code, 0);
        EXPECT_EQ(needleDowns(home() / "a.xxx"), needleDowns(source)) << source;
    }
}

/// Each needle-down of each colour block that has any, in the order sewn, seen from the design's last one.
std::vector<std::vector<std::pair<int, int>>> needleDownsByBlock(const Path& design) {
    const Records records = imported(design);
    const auto last =
        std::ranges::find(records.rbegin(), records.rend(), 0, [](const Record& r) { return r[0]; });
    std::vector<std::vector<std::pair<int, int>>> blocks(1);
    for (const auto& [type, x, y] : records) {
        if (type == 2 && !blocks.back().empty())
            blocks.emplace_back();
        else if (type == 0)
            blocks.back().push_back({x - (*last)[1], y - (*last)[2]});
    }
    return blocks;
}

TEST(Convert, SewsNothingInTheOldColourOnAJefOrSewDesignsWayToTheNext) {
    // A PES file's change takes the move after it; the second of two changes in a row takes it here.
    test::DesignBuilder design;
    design.stitchTo(10, 10).stitchTo(20, 10).changeColour().jumpTo(60, 40).stitchTo(65, 45).stitchTo(70, 40);
    design.changeColour().changeColour().jumpTo(-30, 20).stitchTo(-35, 25);
    const Path source = writeFile("changes.pes", design.pes());
    // As machines' own files have it, each change moves nothing, and jumps to the next colour.
    const std::pair<const char*, const char*> cases[] = {
        {"a.jef", "80 01 0 0  80 02 28 E2  05 FB  05 05  80 01 0 0  80 01 0 0  80 02 9C 14  FB FB  80 10"},
        // A SEW file keeps no empty block.
        {"a.sew",
         "80 01 0 0  80 02 0 0  80 02 28 E2  05 FB  05 05  80 01 0 0  80 02 0 0  80 02 9C 14  FB FB  80 10"},
    };
    for (const auto& [name, records] : cases) {
        ASSERT_EQ(ConvertDesign(source, home() / name, {}).code, 0) << name;
        const Bytes file = readFile(home() / name);
        EXPECT_EQ(Bytes(file.end() - static_cast<std::ptrdiff_t>(hex(records).size()), file.end()),
                  hex(records))
            << name;
        EXPECT_EQ(needleDownsByBlock(home() / name), needleDownsByBlock(source)) << name;
    }

    // Past a SEW file's last colour the design goes on in that one, and still jumps where it changed.
    test::DesignBuilder many;
    for (int block = 0; block < 14; ++block)
        many.jumpTo(10 * block, 50 * (block % 2)).stitchTo(10 * block + 5, 5).changeColour();
    const Path manySource = writeFile("many.pes", many.pes());
    ASSERT_EQ(ConvertDesign(manySource, home() / "many.sew", {}).code, 0);
    const auto allNeedleDowns = [](const Path& file) {
        std::set<std::pair<int, int>> all;
        for (const auto& block : needleDownsByBlock(file))
            all.insert(block.begin(), block.end());
        return all;
    };
    EXPECT_EQ(allNeedleDowns(home() / "many.sew"), allNeedleDowns(manySource));
}

TEST(Convert, SewsNothingInTheNewColourWhereAnEmdDesignChanges) {
    // A DST file's change moves nothing, and a PES file's takes the move after it.
    test::DesignBuilder design;
    design.stitchTo(10, 10).stitchTo(20, 10).changeColour().jumpTo(60, 40).stitchTo(65, 45);
    design.changeColour().changeColour().jumpTo(-100, 20).stitchTo(-105, 25);
    // An interchange file's change may go a long way, which is split.
    const Path far =
        qepOf({{5, 0, 0}, {0, 10, 0}, {2, 20, -5}, {0, 21, -5}, {2, 321, -5}, {0, 322, -5}, {6, 0, 0}});
    // As machines' own files have it, each change stands where the needle is, and jumps to the next colour.
    const std::pair<Path, const char*> cases[] = {
        {writeFile("changes.dst", design.dst()),
         "0A 00  80 2A  80 80 28 E2  05 FB  80 2A  80 2A  80 80 87 19  80 80 D4 00  FB FB  80 FD"},
        {writeFile("changes.pes", design.pes()),
         "0A 00  80 2A  80 80 28 E2  05 FB  80 2A  80 2A  80 80 87 19  80 80 D4 00  FB FB  80 FD"},
        {far,
         "80 7D  0A 00  80 2A  80 80 0A 05  01 00  80 80 2A 00  80 80 2A 00  80 80 2A 00  80 80 2A 00"
         "  80 80 2A 00  80 80 2A 00  80 2A  80 80 30 00  01 00  80 FD"},
    };
    for (const auto& [source, records] : cases) {
        ASSERT_EQ(ConvertDesign(source, home() / "a.emd", {}).code, 0) << source;
        const Bytes file = readFile(home() / "a.emd");
        EXPECT_EQ(Bytes(file.end() - static_cast<std::ptrdiff_t>(hex(records).size()), file.end()),
                  hex(records))
            << source;
        EXPECT_EQ(needleDownsByBlock(home() / "a.emd"), needleDownsByBlock(source)) << source;
    }
}

/// Each colour change, and the record before it, as the interchange file has them.
std::vector<std::pair<Record, Record>> changesOf(const Path& design) {
    const Records records = imported(design);
    std::vector<std::pair<Record, Record>> changes;
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i][0] == 2)
            changes.emplace_back(records[i - 1], records[i]);
    }
    return changes;
}

TEST(Convert, SewsEveryPecCodeThatHasNoJumpFlagAndChangesWhereTheLastOneIs) {
    // As machines' own files have it: the first code is a stitch, one block opens with a flagged jump and
    // the other with a stitch right after the change.
    test::DesignBuilder design;
    design.stitchTo(10, 10).stitchTo(20, 10).changeColour().jumpTo(60, 40).stitchTo(65, 45).stitchTo(70, 40);
    design.changeColour().stitchTo(30, -20).stitchTo(35, -25);
    const Path pes = writeFile("codes.pes", design.pes());
    const Path dst = writeFile("codes.dst", design.dst());
    EXPECT_EQ(needleDownsByBlock(pes), needleDownsByBlock(dst));

    // So the old thread travels nowhere: each change follows the last stitch of its block.
    for (const char* name : {"a.dst", "a.dsb", "a.u01", "a.dsz", "a.10o", "a.pes"}) {
        ASSERT_EQ(ConvertDesign(pes, home() / name, {}).code, 0) << name;
        EXPECT_EQ(needleDownsByBlock(home() / name), needleDownsByBlock(dst)) << name;
        const auto changes = changesOf(home() / name);
        EXPECT_EQ(changes.size(), 2U) << name;
        for (const auto& [before, change] : changes)
            EXPECT_EQ(before, (Record{0, change[1], change[2]})) << name;
    }
    // Nor does a PES file that we write take a stitch before a change, or lose the first.
    const Bytes written = readFile(home() / "a.pes");
    const std::size_t pec = readLittleEndian<std::uint32_t>(written, 8);
    EXPECT_EQ(slice(home() / "a.pes", pec + 532, 13), hex("00 00  0A 00  FE B0 02  A0 2D A0 23  00 00"));
}

TEST(Convert, ChangesAnXxxOrExpDesignsThreadWhereTheNeedleStands) {
    // A change that moves, and a second change where the first one is.
    const Path moving = qepOf(
        {{5, 0, 0}, {0, 10, 0}, {2, 20, -5}, {2, 20, -5}, {0, 21, -5}, {2, 41, 0}, {0, 40, 0}, {6, 0, 0}});
    const WrittenBytes cases[] = {
        {"a.xxx", 256,
         "7F 01 0 0  0A 00  7F 08 0 0  7E 0A 00 05 00  01 00  7F 08 0 0  7E 14 00 FB FF  FF 00"},
        {"a.exp", 0, "0A 00  80 01 0 0  80 04 0A 05  80 01 0 0  01 00  80 01 0 0  80 04 14 FB  FF 00"},
    };
    for (const WrittenBytes& file : cases) {
        ASSERT_NO_FATAL_FAILURE(expectWritten(moving, file));
        EXPECT_EQ(needleDownsByBlock(home() / file.name), needleDownsByBlock(moving)) << file.name;
    }
}

TEST(Convert, ChoosesThePesHoopAndRefusesWhatDoesNotFit) {
    const struct {
        test::DesignShape shape;
        const char* name;
        int code;
        const char* hoop;
    } cases[] = {
        {{.width = 900, .height = 900}, "a.pes", 0, "100x100"},
        {{.width = 1200, .height = 1700}, "a.pes", 0, "180x130"},
        {{.width = 1700, .height = 1200}, "a.pes", 0, "130x180"},
        {{.width = 2600, .height = 1600}, "a.pes", 0, "160x260"},
        {{.width = 2500, .height = 1900}, "a.pes", 0, "200x300"},
        {{.width = 2100, .height = 2100}, "a.pes", -100, ""},
        {{.width = 1500, .height = 1500}, "a.jef", -100, ""},
        {{.width = 1000, .height = 950}, "a.sew", -100, ""},
        {{.width = 1250, .height = 900}, "a.sew", 0, ""},
        {{.width = 900, .height = 1250}, "a.sew", 0, ""},
        {{.width = 1202}, "a.pcs", -17005, ""},
        {{.width = 1200, .height = 1150}, "a.pcm", 0, ""},
        {{.stitches = 70'000}, "a.pcm", -100, ""},
        {{.stitches = 70'000}, "a.pes", 0, "100x100"},
        {{}, "a.bmp", 2, ""},
    };
    for (const auto& [shape, name, code, hoop] : cases) {
        const Path older = writeFile(name, "older");
        const ConversionResult result = ConvertDesign(dstOf(shape), older, {});
        EXPECT_EQ(result.code, code) << name << shape.width;
        EXPECT_EQ(result.HoopSize, hoop);
        EXPECT_EQ(test::readText(older) == "older", code != 0);
    }
}

TEST(Convert, RefusesADesignThatIsLargerThanItsHeaderSays) {
    const Path source = qepOf({{0, 0, 0}, {0, 3100, 0}});
    for (const char* name : {"a.pes", "a.jef", "a.sew"})
        EXPECT_EQ(ConvertDesign(source, home() / name, {}).code, ConversionResult::DoesNotFit) << name;
}

TEST(Convert, GathersPecJumpsIntoOneCodeAfterATrim) {
    const Path source = qepOf({{0, 0, 0}, {31, 9, 0}, {1, 100, 0}, {1, 200, 0}, {1, 300, 0}, {0, 310, -20}});
    const Path pes = home() / "rose.pes";
    ASSERT_EQ(ExportDesign(source, pes, {}).code, 0);
    const std::size_t pec = readLittleEndian<std::uint32_t>(readFile(pes), 8);
    EXPECT_EQ(asText(slice(pes, pec, 20)), "LA:ROSE            \r");
    // The first stitch is sewn where the needle starts. The trim itself moves nothing and sews nothing.
    EXPECT_EQ(slice(pes, pec + 532, 9), hex("00 00  A1 36 AF EC  00 00  FF"));
}

TEST(Convert, LeavesNothingBehindWhenAFileFails) {
    const Path design = dstOf({});
    const Path older = writeFile("out/a.exp", "older");
    EXPECT_EQ(ConvertDesign(home() / "none.dst", older, {}).code, ConversionResult::FileNotFound);
    EXPECT_EQ(ConvertDesign(writeFile("empty.dst", ""), older, {}).code, ConversionResult::NotADesign);
    {
        const test::FullDisk full(1000);
        EXPECT_EQ(ExportDesign(design, older, {}).code, ConversionResult::DiskFull);
    }
    {
        const test::ReadOnly folder(older.parent_path());
        EXPECT_EQ(ConvertDesign(design, older, {}).code, ConversionResult::AccessDenied);
    }
    EXPECT_EQ(test::readText(older), "older");
    EXPECT_THAT(test::namesIn(older.parent_path()), ElementsAre("a.exp"));
    EXPECT_THAT(test::namesIn(platform::GetTempFolder()), testing::IsEmpty());

    const std::vector<Records> before = blocksOf(design);
    ASSERT_EQ(ExportDesign(design, design, {}).code, 0);
    EXPECT_EQ(blocksOf(design), before);
}

TEST(Convert, AnswersCutOffAndRandomFilesWithACodeOrADesign) {
    const Path design = dstOf({.stitches = 100, .blocks = 2});
    std::minstd_rand random;
    for (const Format& format : allFormats()) {
        ASSERT_EQ(ConvertDesign(design, named("bad", format), {}).code, 0);
        Bytes cut = readFile(named("bad", format));
        cut.resize(cut.size() * 7 / 8);
        Bytes noise(9000);
        std::ranges::generate(noise, [&random] { return static_cast<std::uint8_t>(random() >> 8); });
        for (const Bytes& content : {cut, noise}) {
            const Path result = home() / "result.exp";
            std::filesystem::remove(result);
            const int code = ConvertDesign(writeFile(named("bad", format), content), result, {}).code;
            EXPECT_EQ(platform::fileExists(result), code == 0) << format.ending;
        }
    }
}

TEST(Convert, ReportsProgressOverAllThreePesPasses) {
    imported(dstOf({.stitches = 2500}));
    std::int32_t most = 0;
    std::vector<std::int32_t> values;
    const ConversionOptions options{.setProgressMax = [&](std::int32_t max) { most = max; },
                                    .setProgressValue = [&](std::int32_t value) { values.push_back(value); }};
    ASSERT_EQ(ExportDesign(home() / "in.qep", home() / "a.pes", options).code, 0);
    EXPECT_EQ(most, 3 * std::ssize(readFile(home() / "in.qep")));
    EXPECT_EQ(values.size(), 6U);
    EXPECT_TRUE(std::ranges::is_sorted(values));
}

}  // namespace
}  // namespace zandor::stitchdisc
