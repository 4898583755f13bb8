// Machines read these bytes, so every expected one is worked out by hand and none comes from our decoders.

#include <algorithm>

#include "tests/stitchdisc/convert/design_files.h"

namespace zandor::stitchdisc {
namespace {

using test::home;
using test::writeFile;

struct Field {
    Field(std::size_t offset, const char* digits) : offset(offset), bytes(hex(digits)) {}
    Field(std::size_t offset, Bytes bytes) : offset(offset), bytes(std::move(bytes)) {}

    std::size_t offset;
    Bytes bytes;
};

Bytes text(std::string_view letters) {
    return {letters.begin(), letters.end()};
}

void expectFields(const Path& file, const std::vector<Field>& fields, std::size_t base = 0) {
    for (const auto& [offset, bytes] : fields)
        EXPECT_EQ(slice(file, base + offset, bytes.size()), bytes) << file.filename() << " at " << offset;
}

Path converted(const Path& source, const char* name, const ConversionOptions& options = {}) {
    EXPECT_EQ(ConvertDesign(source, home() / name, options).code, 0) << name;
    return home() / name;
}

std::size_t pecOffsetOf(const Path& pes) {
    return readLittleEndian<std::uint32_t>(platform::readFile(pes), 8);
}

/// Red: a jump to (-20, -10), stitches at (10, -10) and (10, 31). White: the change at (12, 28), a jump
/// to (82, 28), stitches at (77, 29) and (77, 25). So it is 102 by 41, and not centred on its start.
Path sample() {
    writeFile("sample.rgb", hex("FF 00 00 00  FF FF FF 00"));
    return writeFile("sample.exp", hex("80 04 EC 0A  1E 00  00 D7  80 01 02 03  80 04 46 00  FB FF  00 04"));
}

TEST(Layout, FillsEachFormatsHeader) {
    // The three-byte formats take the needle to the colour change with a jump of their own.
    const auto figures = [](std::string_view steps) {
        return "\rST:     " + std::string(steps) +
               "\rCO:  2\r+X:   82\r-X:   20\r+Y:   10\r-Y:   31\rAX:+   77\rAY:-   25\r";
    };
    const auto lines = [&](std::string_view steps) {
        return text("LA:~temp.qe DSC.QEP" + figures(steps) + " ");
    };
    // A machine shows the label as the design's name.
    const auto machineLines = [&](std::string_view steps) {
        return text("LA:a               " + figures(steps) + "MX:+    0\rMY:+    0\rPD:******\r\x1A ");
    };
    const struct {
        const char* name;
        std::size_t size;
        std::vector<Field> fields;
    } cases[] = {
        {"a.dst",
         542,
         {{0, machineLines("10")}, {125, Bytes(374, ' ')}, {499, "E1 FF 0A 00 20"}, {511, "20  00 00 83"}}},
        {"a.qep",
         557,
         {{0, lines(" 9")},
          {95, "56 01 3B 01 F8 00 EE 00  02 00  0A 0 0 0  24 02 0 0  FF 00 00 FF FF FF 20"},
          {499, "E1 FF 0A 00  0 0 0 0 0 0 0 0  20  05 0 0 0 0  01 EC FF F6 FF"}}},
        {"a.qcd", 557, {{103, "02 00"}, {113, Bytes(6, ' ')}}},
        {"a.u01",
         283,
         {{0, Bytes(128, '0')},
          {128, "14 00 0A 00 52 00 1F 00  0 0 0 0  09 0 0 0  0 0 0 0  CA 07 01 00 01"},
          {153, Bytes(103)}}},
        {"a.tap", 30, {{0, "00 00 83"}, {12, "02 81 83  00 00 C3"}, {27, "00 00 F3"}}},
        {"a.t03",
         48,
         {{0, "04 0 0 0 0 0 0 0 0 0 0 0  81 00 00  A1 0A 14"}, {24, "81 03 02  88 00 00"}, {39, "F8 00 00"}}},
        {"a.t04",
         42,
         {{0, Bytes(12)}, {12, "81 00 00  0A 14 C1"}, {24, "03 02 81  00 00 83"}, {39, "00 00 90"}}},
        // The change's move is a jump of its own.
        {"a.emd",
         74,
         {{0, text("JEMD0")}, {5, "0 0 0 0 0  66 00 29 00  02 00  09 0 0 0  0 0 0 0 0 0 0 0  E8 FF 0"}}},
        {"a.jef",
         162,
         {{0, "84 0 0 0  0A 0 0 0"},
          {8, text("20020207223337")},
          {22, "0 0  02 0 0 0  0F 0 0 0  01 0 0 0  14 0 0 0  0A 0 0 0  52 0 0 0  1F 0 0 0"},
          {52, Bytes(32, 0xFF)},
          {84, "2F 01 0 0  A8 02 0 0  67 0 0 0  E0 01 0 0  2F 01 0 0  A8 02 0 0  67 0 0 0  E0 01 0 0"},
          {116, "0A 0 0 0  33 0 0 0  0D 0 0 0  0D 0 0 0  80 02 00 00"}}},
        // The change stands where the needle is, and its move goes with the jump after it.
        {"a.xxx",
         400,
         {{23, "09 0 0 0"},
          {39, "02 00  0 0 0 0  66 00 29 00  0  4D 00 19 00"},
          {252, "1E 01 0 0"},
          {256, "7F 01 0 0  7E EC FF 0A 00  1E 00  00 D7  7F 08 0 0  7E 48 00 03 00  FB FF"},
          {282, "7F 18 00 00 7F 7F  0 0 0 0  0 FF 00 00  0 FF FF FF  0"}}},
        {"a.   ",
         380,
         {{0, text("1              2 ")}, {120, text("9              Hoop ")}, {168, text(" 9 ")}}},
        {"a.vst",
         1048,
         {{0, text("VST")},
          {16, text("a.vst")},
          {32, "66 0 0 0  29 0 0 0"},
          {46, text("HALDN")},
          {78, "02 00  E1 FF F6 FF  4D 00 19 00"},
          {123, "FF 00 00  FF FF FF  0"},
          {1033, "02 FD 1E  00 00 3C"}}},
        {"a.pcs",
         133,
         {{0, "32 03 10 00  FF 00 00 0  FF FF FF 0  00 00 FF 0"},
          {64, "FF FF FF 0  04 00"},
          {97, "01 0 0 0 0 0 0 0 03"},
          {124, Bytes(9)}}},
        {"a.pcm",
         101,
         {{0, "32 03 00 10  0 08  0 0F  0 0"},
          {36, "00 04  0 0 0 08 0 0 0 0 03"},
          {65, "0 0 0 0F 0 0 0 0 03"}}},
    };
    for (const auto& [name, size, fields] : cases) {
        const Path file = converted(sample(), name);
        EXPECT_EQ(platform::readFile(file).size(), size) << name;
        expectFields(file, fields);
    }
    expectFields(converted(sample(), "a.hus"), {{41, "0 03  0 0C"}});
    // The other machines' text headers are labelled the same way, and a disc's name is the design's.
    for (const char* name : {"b.dsb", "b.dsz", "b.ksm"}) {
        expectFields(converted(sample(), name), {{0, text("LA:b               \rST:")},
                                                 {94, text("MX:+    0\rMY:+    0\rPD:******\r\x1A ")}});
    }
    // The disc routines write a design under a working name, and the label has the one on the disc.
    ASSERT_EQ(ConvertStitchFile(FormatCode::Exp, FormatCode::Dsb, sample(), home() / "$TEMP.TMP",
                                {.LastDestination = "ROSA VERMELHA 12345.DSB"})
                  .code,
              0);
    expectFields(home() / "$TEMP.TMP", {{0, text("LA:ROSA VERMELHA 12\r")}});
}

TEST(Layout, CountsEachSewColoursRecordsAndDrawsItsPictures) {
    // The first jump runs from the needle's rest, (150, -87) in four pieces.
    expectFields(converted(sample(), "a.sew"),
                 {{0, "02 00  0A 00  33 00  0 0"},
                  {50, "16 00  08 00  0 0"},
                  {7544, "80 02 0 0  80 02 0 0 80 02 25 EB"},
                  // The change is where the needle stands, and its move is the first jump of the next colour.
                  {7572, "80 02 0 0 80 02 27 E8  1E 00  00 D7  80 01 0 0  80 02 02 03"},
                  {7592, "80 02 46 00  FB FF  00 04  80 10"},
                  {74, "06 20"},
                  {268 + 68, "03 16"},
                  {268 + 2 * 68, "0 0"},
                  {1084 + 2 * 386, "08 30"},
                  {1084 + 3 * 386, "0 0"},
                  {6102, "10 5A"},
                  // From the jump's end the design fills the picture's width, 19 rows below its top: the
                  // first stitch runs from the left edge, and the jump to the last stitches to the right.
                  {6104 + 18 * 16, Bytes(16)},
                  {6104 + 19 * 16, "FF FF FF FF FC 00"},
                  {6104 + 66 * 16 + 4, "05 FF FF FF FF FF FF FF FF FF FF FF"},
                  {6104 + 71 * 16, Bytes(16)}});

    const Path many = converted(dstOf({.blocks = 14}), "many.sew");
    expectFields(many, {{0, "0C 00"}, {26, Bytes(24)}});
    EXPECT_EQ(std::ranges::count(imported(many), 2, [](const Record& record) { return record[0]; }), 11);
}

TEST(Layout, WritesBothSectionsOfAPesFile) {
    // Centring moves the sample by (-31, -10).
    const Path pes = converted(sample(), "rose.pes");
    EXPECT_EQ(platform::readFile(pes).size(), 1533U);
    expectFields(pes, {{0, text("#PES0001")},
                       {8, "AC 0 0 0  00 00  01 00  01 00 FF FF 00 00 07 00"},
                       {24, text("CEmbOne")},
                       {31, "B5 03 D3 03 1B 04 FC 03  B5 03 D3 03 1B 04 FC 03"},
                       {47, "0 0 80 3F  0 0 0 0  0 0 0 0  0 0 80 3F  0 0 7A 44  0 0 7A 44"},
                       {71, "01 00  CD FF 14 00  66 00 29 00  0 0 0 0 0 0 0 0  03 00 FF FF 00 00 07 00"},
                       {97, text("CSewSeg")},
                       {104, "01 00 1C 00 00 00"},
                       {110, "03 80  00 00 1C 00 03 00  CD FF EC FF  EB FF EC FF  EB FF 15 00"},
                       {130, "03 80  00 00 1D 00 04 00  ED FF 12 00  33 00 12 00  2E 00 13 00  2E 00 0F 00"},
                       {154, "02 00  00 00 1C 00  02 00 1D 00  0 0 0 0 0 0 0 0"}});
    expectFields(pes,
                 {{0, text("LA:ROSE            \r            ")},
                  {32, "FF 00 06 26 20"},
                  {47, "20  01 1C 1D  20"},
                  {512, "0 0  24 0 0  31 FF F0  66 00 29 00  E0 01 B0 01  90 1E 90 00"},
                  // The first stitch is sewn where the needle starts. The thread changes where the red
                  // ends, and a jump takes the needle to the white.
                  {532, "00 00  00 29  FE B0 02  A0 43 AF FE  00 00  00 7C  FF"},
                  {548, "0 0 0 0 0 0  F0 FF FF FF FF 0F  08 0 0 0 0 10  04 0 0 0 0 20  02 0 0 0 0 40"},
                  // The second colour's picture has its jump in row 20 of the field, from column 9 on.
                  {548 + 2 * 228 + 25 * 6, "02 00 FE FF"},
                  {548 + 2 * 228 + 34 * 6, "04 0 0 0 0 20  08 0 0 0 0 10  F0 FF FF FF FF 0F  0 0 0 0 0 0"},
                  {548 + 3 * 228, "01 1C 1D 20"}},
                 172);
}

TEST(Layout, NamesTheHoopAndTurnsWhatLiesAcrossIt) {
    const struct {
        int width;
        int height;
        const char* name;
        std::vector<Field> fields;
        const char* pecSize;
    } cases[] = {
        {1200, 1700, "a.pes", {{12, "01 00"}, {77, "B0 04 A4 06"}}, "B0 04 A4 06"},
        {1700, 1200, "a.pes", {{12, "01 00"}, {77, "B0 04 A4 06"}}, "B0 04 A4 06"},
        {1500, 2500, "a.pes", {{23, "A0 00 04 01 00 00"}, {110, "DC 05 C4 09"}}, "DC 05 C4 09"},
        {2500,
         1500,
         "a.pes",
         {{0, text("#PES0040")},
          {12,
           "01 00 30 31  0 0 0 0 0 0 0  04 01 A0 00 01 00  07 0 13 0 0 0 01 0 01 0 19 0 01 0  0 0 0 0 0 0"},
          {57, text("CEmbOne")},
          {110, "C4 09 DC 05"},
          {130, text("CSewSeg")}},
         "DC 05 C4 09"},
        {800, 900, "a.jef", {{32, "00 0 0 0  90 01 0 0  C2 01 0 0"}}},
        {500, 500, "a.jef", {{32, "02"}}},
        {1500, 1000, "a.jef", {{32, "02 0 0 0  F4 01 0 0  EE 02 0 0"}}},
    };
    for (const auto& [width, height, name, fields, pecSize] : cases) {
        SCOPED_TRACE(width);
        const Path file = converted(dstOf({.width = width, .height = height}), name);
        expectFields(file, fields);
        if (pecSize != nullptr)
            expectFields(file, {{520, pecSize}}, pecOffsetOf(file));
    }
}

TEST(Layout, KeepsATurnedDesignInsideItsPesPicture) {
    test::DesignBuilder outline;
    outline.jumpTo(850, 600).stitchTo(850, 600).stitchTo(850, -600).stitchTo(-850, -600).stitchTo(-850, 600);
    const Path pes = converted(writeFile("outline.dst", outline.dst()), "a.pes");
    // Upright it is 21 pixels wide and has no margin above. The colour's picture ends before the trailer.
    const std::size_t picture = platform::readFile(pes).size() - 128 - 228;
    expectFields(pes, {{5 * 6, "02 F0 FF FF 03 40"}}, picture);
}

TEST(Layout, CodesPecMoves) {
    Records manyJumps = {{0, -630, 0}};
    for (int i = 1; i <= 25; ++i)
        manyJumps.push_back({1, -630 + 50 * i, 0});
    manyJumps.push_back({0, 630, 0});
    const struct {
        Records records;
        const char* codes;
    } cases[] = {
        {{{0, 0, 0}, {0, 10, 5}, {0, 9, 4}, {0, 109, 4}, {0, 9, 4}},
         "00 00  0A 05  7F 7F  80 64 00  8F 9C 00  FF"},
        // A long stitch is halved, and sewn at its end only.
        {{{0, 0, 0}, {0, 300, 0}}, "00 00  81 2C 00  FF"},
        // Jumps that go far are written as they go, and put no needle down on the way.
        {manyJumps, "00 00  A4 B0 A0 00  3C 00  FF"},
        {{{1, 900, -300}, {0, 900, -300}, {0, -900, 300}}, "A1 C2 AF 6A  00 00"},
        // A change follows the last stitch at once.
        {{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {0, 1, 0}, {23, 1, 0}, {0, 2, 0}},
         "00 00  FE B0 02  01 00  00 00  FE B0 01  01 00  FF"},
    };
    for (const auto& [moves, codes] : cases) {
        // A jump takes the needle to the centred design, so that no stitch is halved on the way.
        Records records = {{1, moves[0][1], moves[0][2]}};
        records.insert(records.end(), moves.begin(), moves.end());
        const Path pes = converted(qepOf(records), "a.pes");
        expectFields(pes, {{532, codes}}, pecOffsetOf(pes));
    }
}

TEST(Layout, ChangesThePecThreadBeforeTheJumpsToTheNextColour) {
    // The long change is halved into a jump and the change, and the new colour has one stitch.
    const Path pes = converted(qepOf({{1, 0, 0}, {0, 0, 0}, {0, 10, 0}, {2, 320, 0}, {0, 321, 0}}), "a.pes");
    expectFields(pes, {{532, "00 00  0A 00  FE B0 02  A1 37 A0 00  00 00  FF"}}, pecOffsetOf(pes));
    // Read back, the change stands where the old colour ends, and the new colour's stitch is sewn in it.
    const Records back = imported(pes);
    const auto change = std::ranges::find(back, 2, [](const Record& record) { return record[0]; });
    ASSERT_NE(change, back.end());
    ASSERT_NE(change, back.begin());
    EXPECT_EQ(change[-1], (Record{0, change[0][1], change[0][2]}));
    EXPECT_TRUE(std::all_of(change + 1, back.end() - 1, [](const Record& record) { return record[0] == 1; }));
    EXPECT_EQ(back.back(), (Record{0, change[0][1] + 311, change[0][2]}));

    const Path trimmed =
        converted(qepOf({{1, 0, 0}, {0, 0, 0}, {31, 9, 0}, {1, 200, 0}, {2, 300, 0}, {0, 310, 0}}), "b.pes");
    expectFields(trimmed, {{532, "00 00  FE B0 02  A1 36 A0 00  00 00  FF"}}, pecOffsetOf(trimmed));
}

TEST(Layout, NamesOnlyThreadsThatPecDefines) {
    // Blue, green, a light grey and white. The first three are nearest to threads 67, 71 and 65.
    Bytes file = platform::readFile(
        qepOf({{0, 0, 0}, {2, 10, 0}, {0, 15, 0}, {2, 20, 0}, {0, 25, 0}, {2, 30, 0}, {0, 40, 0}}));
    file[103] = 4;
    std::ranges::copy(hex("00 00 FF  00 FF 00  DC DC DC  FF FF FF"), file.begin() + 113);
    const Path pes = converted(writeFile("threads.qep", file), "a.pes");
    expectFields(pes, {{48, "03  01 38 39 1D  20"}}, pecOffsetOf(pes));
    expectFields(pes, {{platform::readFile(pes).size() - 131, "03  01 38 39 1D  20"}});
}

TEST(Layout, ReadsPecCodesFromTheStartPoint) {
    Bytes file(100 + 512);
    file[8] = 100;
    std::ranges::copy(hex("02  05 00 C8"), file.begin() + 100 + 48);
    append(file, hex("0 0  24 0 0  31 FF F0  E8 03 C8 00  E0 01 B0 01  93 20 90 64"));
    append(file, hex("0A 05  7F 7F  C0  90 2C 05  FE B0 02 05 00  01 00  FF  01 01"));
    // Every code says by its own flags whether it sews, the first one too. A change stands where the
    // needle is, and the move after it is of its own kind.
    EXPECT_EQ(imported(writeFile("a.pes", file)),
              (Records{{0, 310, 5}, {0, 309, 4}, {1, 353, 9}, {2, 353, 9}, {0, 358, 9}, {0, 359, 9}}));
    expectFields(home() / "in.qep", {{113, "ED 17 1F  0 0 0  0 0 0"}});

    std::ranges::copy(hex("04 01 A0"), file.begin() + 23);  // across the large hoop
    EXPECT_EQ(imported(writeFile("a.pes", file)).front(), (Record{0, 5, -310}));
}

TEST(Layout, CarriesTrimsStopsAndTheStartColour) {
    const Path source = qepOf({{0, 1, 0}, {31, 9, 0}, {23, 1, 0}, {31, 10, 0}});
    expectFields(converted(source, "a.dst"),
                 {{515, "01 00 03  0 80 83  0 40 83  0 80 83  0 40 83  0 80 83  0 40 83  0 0 83  0 0 C3"}});
    expectFields(converted(source, "a.exp"), {{0, "01 00  80 04 0 0  80 01 0 0"}});
    expectFields(converted(source, "a.vst"), {{1024, "01 00 0A  0 0 14 0 0 0A  0 0 28 0 0 0A  0 0 47"}});
    EXPECT_EQ(
        imported(home() / "a.vst"),
        (Records{
            {0, 1, 0}, {31, 9, 0}, {0, 1, 0}, {0, 1, 0}, {23, 1, 0}, {0, 1, 0}, {31, 10, 0}, {0, 1, 0}}));

    expectFields(converted(sample(), "b.dsb", {.BarudanStartColour = true}), {{512, "E9 00 00  A1 0A 14"}});
    EXPECT_EQ(platform::readFile(home() / "b.RGB"), hex("0 0 0 0  FF 00 00 0  FF FF FF 0"));
    // Read back, the start colour is no change, and no block takes the entry that is kept for it.
    EXPECT_EQ(
        std::ranges::count(imported(home() / "b.dsb"), 2, [](const Record& record) { return record[0]; }), 1);
    expectFields(home() / "in.qep", {{103, "02 00"}, {113, "FF 00 00  FF FF FF"}});
}

TEST(Layout, NamesAnShvDesignAfterItsFinalFile) {
    expectFields(converted(sample(), "Rosa.shv"), {{86, text("\x04Rosa")}});
}

}  // namespace
}  // namespace zandor::stitchdisc
