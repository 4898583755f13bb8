#include "design/palette.h"

#include <gtest/gtest.h>

namespace zandor {
namespace {

TEST(Palette, PicksARowByPositionOrColourOrElseTheNotFoundRow) {
    TtsPaletaBrother palette;
    palette.SetPosition(0);
    EXPECT_EQ(palette.row(), TPaleta());

    palette.SetPosition(20);
    EXPECT_EQ(palette.row(), (TPaleta{0, 0, "Black", "Preto", 0, 0, 0, 20, "5311"}));
    palette.SetCollor(0xBB8425);
    EXPECT_EQ(palette.row(), (TPaleta{46, 0xBB8425, "Sky Blue", "Azul Ceú", 37, 132, 187, 32, ""}));

    palette.SetPosition(66);
    EXPECT_EQ(palette.row(), (TPaleta{-1, -1, "none", "Nenhum", -1, -1, -1, 66, ""}));
    EXPECT_EQ(palette.row().rgb(), (Rgb{255, 255, 255}));
    palette.SetCollor(0x030201);
    EXPECT_EQ(palette.row(), (TPaleta{-1, 0x030201, "none", "Nenhum", -1, -1, -1, -1, ""}));
}

TEST(Palette, GivesAColourItsOwnRowOrTheNearest) {
    for (const TPaleta& row : builtInPalette())
        EXPECT_EQ(ColourToPaletteIndex(row.rgb()), row.Position) << row.DescIG;
    EXPECT_EQ(ColourToPaletteIndex({255, 255, 255}), 29);
    EXPECT_EQ(ColourToPaletteIndex({230, 20, 20}), 5);
}

TEST(PaletteFile, HasTheRecordLayoutOfInstalledFiles) {
    const TPaleta row = {2, 0x1F17ED, "Red", "Bége", 237, 23, 31, 5, "5208-too-long"};
    Bytes expected(104);
    const auto put = [&expected](int offset, const Bytes& bytes) {
        std::ranges::copy(bytes, &expected[offset]);
    };
    put(0, {2, 0, 0, 0, 237, 23, 31, 0, 3, 'R', 'e', 'd'});
    put(44, {4, 'B', 0xE9, 'g', 'e'});
    put(80, {237, 0, 0, 0, 23, 0, 0, 0, 31, 0, 0, 0, 5, 0, 0, 0, 7, '5', '2', '0', '8', '-', 't', 'o'});
    EXPECT_EQ(encodePaletteFile({&row, 1}), expected);

    const Bytes file = encodePaletteFile(builtInPalette());
    EXPECT_EQ(file.size(), 6760U);
    EXPECT_EQ(decodePaletteFile(file), builtInPalette());
}

TEST(PaletteFile, KeepsADamagedRecordsTextsInsideTheirFields) {
    const auto rows = decodePaletteFile(Bytes(104 + 103, 'x'));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].DescPT, std::string(35, 'x'));
    EXPECT_EQ(rows[0].Lumina, std::string(7, 'x'));
}

}  // namespace
}  // namespace zandor
