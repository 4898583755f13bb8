#include "design/readers.h"

#include <gmock/gmock.h>

#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/long_stitches.h"

namespace zandor {
namespace {

using enum StitchKind;
using test::writeFile;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::IsEmpty;

using Move = std::tuple<int, int, StitchKind>;

std::vector<Move> movesOf(const DesignRecords& records) {
    std::vector<Move> moves;
    for (const TTSEData& record : records.EmbStitches)
        moves.emplace_back(record.d_x, record.d_y, record.flags);
    return moves;
}

std::vector<int> positionsOf(const DesignRecords& records) {
    std::vector<int> positions;
    for (const auto [position] : records.EmbColours)
        positions.push_back(position);
    return positions;
}

DesignRecords dstOf(std::string_view fields, const Bytes& stream) {
    Bytes file;
    append(file, asBytes("la:sixteen letters.\r"));
    append(file, asBytes(fields));
    file.resize(512, ' ');
    append(file, stream);
    DesignRecords records;
    EXPECT_TRUE(readDst(records, file, {}));
    return records;
}

DesignRecords pesOf(const Bytes& stream, const Bytes& colours = {0, 5}) {
    constexpr std::size_t kSection = 0x1240;
    Bytes file = {'#', 'p', 'e', 's', '0', '0', '0', '1', 0x40, 0x12, 0, 0};
    file.resize(kSection + 48);
    append(file, colours);
    file.resize(kSection + 532);
    append(file, stream);
    DesignRecords records;
    EXPECT_TRUE(readPes(records, file));
    return records;
}

TEST(DstReader, StoresEveryRecordButTheFirstUpToTheEndRecord) {
    const auto records = dstOf(
        "", {0x05, 0, 0x03, 0x05, 0, 0x03, 0x80, 0, 0x03, 0, 0, 0x87, 0, 0, 0x43, 0, 0, 0xF3, 1, 0, 0x03});
    EXPECT_THAT(movesOf(records), ElementsAre(Move(10, 0, Stitch), Move(0, -1, Stitch), Move(81, 0, Jump),
                                              Move(0, 0, Other), Move(0, 0, ColourChange)));
    EXPECT_EQ(records.EmbSummary.Kind, eDST);
    EXPECT_EQ(records.EmbSummary.Colours, 1);
}

TEST(DstReader, TakesCountAndExtentsFromTheHeader) {
    const auto summary = dstOf("ST:  4736x\rCO:  2\r+X:  302\r-X: +100\r+Y:   50\r-Y:  7 7\r", {}).EmbSummary;
    EXPECT_THAT(summary, FieldsAre(eDST, 4736, 0, 302, 100, 50, 0, 402, 50, 0, 0, 0));
}

TEST(DstReader, SumsLengthsByBlockAndForTheDesign) {
    test::DesignBuilder design;
    design.stitchTo(0, 0).stitchTo(30, 40).jumpTo(30, 140).changeColour().stitchTo(50, 140);
    DesignRecords records;
    readDst(records, design.dst(), {});

    EXPECT_THAT(records.EmbStitches[0], FieldsAre(30, 40, Stitch, 0, 5, 5, 0));
    EXPECT_THAT(records.EmbStitches[1], FieldsAre(0, 100, Jump, 1, 10, 0, 10));
    EXPECT_THAT(records.EmbParts,
                ElementsAre(FieldsAre(2, 15, 5, 10), FieldsAre(1, 2, 2, 0), FieldsAre(0, 0, 0, 0)));
    EXPECT_THAT(records.EmbSummary, FieldsAre(eDST, 5, 2, 50, 0, 0, 140, 50, 140, 170, 70, 100));
}

TEST(DstReader, LosesNoLengthInAVeryLargeDesign) {
    const auto records = dstOf("", Bytes(3 * 400'001, 0x05));  // 121 to the right, each
    EXPECT_FLOAT_EQ(records.EmbSummary.Distance, 121.0F * 400'000);
    EXPECT_EQ(records.EmbStitches[40'000].cout, -25536);
}

TEST(DstReader, SizesNothingByALyingHeader) {
    const auto records = dstOf("ST:99999999CO:9999", {0, 0, 0x03, 0x05, 0, 0x03, 0x05});
    EXPECT_THAT(movesOf(records), ElementsAre(Move(10, 0, Stitch)));
    EXPECT_LE(records.EmbStitches.capacity() + records.EmbParts.capacity() + records.EmbColours.capacity(),
              10U);
    EXPECT_THAT(dstOf("ST:      1\rCO:-99\r", {0, 0, 0xF3}).EmbColours, IsEmpty());
}

TEST(DstReader, ColoursBlocksFromTheSideFileAndByDefaultPastItsEnd) {
    const Path design = writeFile("ROSA.DST", test::designOf({.blocks = 3}).dst());
    DesignRecords records;
    ASSERT_TRUE(ReadDstFile(records, design));
    EXPECT_THAT(positionsOf(records), ElementsAre(1, 2, 3));

    writeFile("ROSA.RGB", Bytes{37, 132, 187, 0, 250, 250, 250, 0, 9});
    ASSERT_TRUE(ReadDstFile(records, design));
    EXPECT_THAT(positionsOf(records), ElementsAre(32, 29, 3));
}

TEST(PesReader, TakesEveryMoveForAStitchButThoseMarkedAsJumpOrTrim) {
    const struct {
        const char* what;
        Bytes stream;
        Move last;
    } cases[] = {
        {"short form", {5, 5, 0x7F, 0x01}, {-1, 1, Stitch}},
        {"one long axis", {5, 5, 0x80, 0x0A, 0x00}, {10, 0, Stitch}},
        {"two long axes", {5, 5, 0x8F, 0xF6, 0x8F, 0xF6}, {-10, -10, Stitch}},
        {"the jump bit", {5, 5, 0x9F, 0xF6, 0x8F, 0xF6}, {-10, -10, Jump}},
        {"the trim bit of y", {5, 5, 0x0A, 0xA0, 0x00}, {10, 0, Jump}},
        {"a long stitch first", {0x8F, 0xF6, 0x8F, 0xF6}, {-10, -10, Stitch}},
        {"a jump first", {0x9F, 0xF6, 0x9F, 0xF6}, {-10, -10, Jump}},
        {"a long way from a standstill", {0, 0, 9, 8}, {9, 8, Stitch}},
        {"a stitch after a colour change", {5, 5, 0xFE, 0xB0, 2, 0x80, 0x0A, 0x80, 0x0A}, {10, 10, Stitch}},
        {"a jump after a colour change", {5, 5, 0xFE, 0xB0, 2, 0x90, 0x0A, 0x90, 0x0A}, {10, 10, Jump}},
        {"bytes after the end", {5, 5, 0xFF, 0x00, 5, 5}, {0, 0, End}},
        {"cut inside a record", {5, 5, 0x80, 0x0A}, {5, 5, Stitch}},
    };
    for (const auto& [what, stream, last] : cases)
        EXPECT_EQ(movesOf(pesOf(stream)).back(), last) << what;
}

TEST(PesReader, SewsLongStitchesWhereTheFilePutsThem) {
    const auto records = pesOf(test::kLongStitches, {2, 1, 2, 3});
    EXPECT_THAT(movesOf(records),
                ElementsAre(Move(200, 100, Stitch), Move(300, -200, Stitch), Move(0, 0, ColourChange),
                            Move(100, 100, Stitch), Move(0, 0, ColourChange), Move(-200, -100, Jump),
                            Move(150, -250, Stitch), Move(0, 0, Jump), Move(0, 0, End)));
    EXPECT_THAT(records.EmbSummary, FieldsAre(ePES, 10, 3, 600, 0, 350, 100, 600, 450, _,
                                              FloatNear(1017.1F, 0.1F), FloatNear(223.6F, 0.1F)));
}

TEST(PesReader, MeasuresTheDesignFromItsStitches) {
    const auto records = pesOf({10, 0, 0x62, 0x58, 0xFE, 0xB0, 2, 0, 45, 0xFF, 0x00}, {1, 5, 32});
    EXPECT_THAT(records.EmbSummary, FieldsAre(ePES, 6, 2, 10, 20, 40, 5, 30, 45, 105, 105, 0));
    EXPECT_THAT(records.EmbParts, ElementsAre(FieldsAre(2, 6, 6, 0), FieldsAre(2, 4.5, 4.5, 0)));
    EXPECT_THAT(positionsOf(records), ElementsAre(5, 32));
    EXPECT_THAT(pesOf({1, 1}, {255}).EmbColours, IsEmpty());
}

TEST(Readers, LeaveNothingOfThePreviousDesignWhenTheyFail) {
    const Path good = writeFile("boa.PeS", test::designOf({}).pes());
    const std::pair<Path, TEmbType> cases[] = {
        {writeFile("vazia.dst", ""), eNone},
        {writeFile("texto.pes", "LA:"), eNone},
        {writeFile("fora.pes", "#PES0001\xFF\xFF\xFF\xFF"), ePES},
    };
    DesignRecords records;
    for (const auto& [file, kind] : cases) {
        ASSERT_TRUE(readDesignFile(records, good));
        EXPECT_FALSE(readDesignFile(records, file)) << file;
        EXPECT_THAT(records, FieldsAre(IsEmpty(), IsEmpty(), IsEmpty(),
                                       FieldsAre(kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)))
            << file;
    }

    ASSERT_TRUE(readDesignFile(records, good));
    EXPECT_THROW(ReadDstFile(records, test::home()), FileError);
    EXPECT_THAT(records.EmbStitches, IsEmpty());
}

TEST(Readers, GiveThePartThatACutOffFileHolds) {
    const auto design = test::designOf({.stitches = 20, .blocks = 2});
    const Bytes dst = design.dst();
    const Bytes pes = design.pes();
    const auto check = [](const Bytes& file, const auto& read) {
        DesignRecords records;
        read(records, file);
        const auto whole = movesOf(records);
        for (auto end = file.begin(); end != file.end(); ++end) {
            read(records, Bytes(file.begin(), end));
            const auto part = movesOf(records);
            ASSERT_LT(part.size(), whole.size());
            ASSERT_TRUE(std::equal(part.begin(), part.end(), whole.begin())) << end - file.begin();
        }
    };
    check(dst, [](DesignRecords& records, ByteView file) { readDst(records, file, {}); });
    check(pes, readPes);
}

}  // namespace
}  // namespace zandor
