#include "design/stitch_lines.h"

#include <gtest/gtest.h>

namespace zandor::StitchLines {
namespace {

constexpr QRgb kThread = 0xFF6450C8;
constexpr QSize kSize(50, 50);
/// Forty pixels along row 10, so each entry of a five-colour pattern falls on a pixel.
constexpr QRectF kStitch(5, 10, 40, 0);

QImage drawn(int style, const QRectF& segment, QRgb colour = kThread, float width = 1) {
    Canvas canvas(kSize, width);
    styleNumbered(style)(canvas, segment, colour, sdlLine);
    return canvas.bitmap;
}

TEST(StitchLines, ColourAStitchFromItsStartToItsEnd) {
    const struct {
        int style;
        QRgb start, quarter, middle, end;  // premultiplied
    } cases[] = {
        {1, 0xFF000000, 0xFF000000, 0xFF000000, 0},
        {2, kThread, kThread, kThread, 0},
        {3, 0, kThread, 0xFFBEAAFF, 0},
        {4, 0xFF241088, kThread, 0xFFFBE7FF, 0},
        {5, 0xFF000000, 0x22222222, 0x22222222, 0},
        {6, 0x10101010, 0x10101010, 0x10101010, 0x10101010},
    };
    for (const auto& [style, start, quarter, middle, end] : cases) {
        const QImage image = drawn(style, kStitch);
        EXPECT_EQ(
            (std::array{image.pixel(5, 10), image.pixel(15, 10), image.pixel(25, 10), image.pixel(45, 10)}),
            (std::array{start, quarter, middle, end}))
            << style;
        EXPECT_EQ(image.pixel(4, 10) | image.pixel(46, 10) | image.pixel(25, 9) | image.pixel(25, 11), 0U)
            << style;
    }
}

TEST(StitchLines, LookTheSameInEveryDirection) {
    const QImage slanted = drawn(4, {5, 10, 40, 17});
    EXPECT_EQ(drawn(4, {44, 10, -40, 17}), slanted.mirrored(true, false));
    EXPECT_EQ(drawn(4, {39, 5, -17, 40}), slanted.transformed(QTransform().rotate(90)));
}

TEST(StitchLines, DrawNothingWithoutLengthOrOutsideTheBitmap) {
    const QImage empty = Canvas(kSize).bitmap;
    for (int style = 1; style <= 5; ++style) {
        for (const QRectF& segment : {QRectF(9, 9, 0, 0), QRectF(-900, -5, 2000, 1), QRectF(52, -90, 1, 200)})
            EXPECT_EQ(drawn(style, segment), empty) << style;
    }
    EXPECT_EQ(drawn(2, {-1000, -1000, 3000, 3000}).pixel(49, 49), kThread);
}

TEST(StitchLines, ShadeAMagnifiedThreadTowardItsEdges) {
    const QImage image = drawn(3, kStitch, kThread, 5);
    EXPECT_EQ(image.pixel(15, 10), kThread);
    EXPECT_EQ(qAlpha(image.pixel(15, 12)), 255);
    EXPECT_LT(qBlue(image.pixel(15, 12)), qBlue(kThread) - 20);
    EXPECT_EQ(image.pixel(15, 13), 0U);
}

TEST(StitchLines, PrepareTheAreaThatTheyAreGiven) {
    const QRgb grounds[] = {0xFFFFFFFF, kThread, kThread, kThread, 0xFF000000, 0xFF000000};
    for (int style = 1; style <= 6; ++style) {
        Canvas canvas(kSize);
        styleNumbered(style)(canvas, {-5, -5, 14.6, 99}, kThread, sdlStart);
        EXPECT_EQ(canvas.bitmap.pixel(9, 49), grounds[style - 1]) << style;
        EXPECT_EQ(canvas.bitmap.pixel(10, 49), 0U) << style;
    }
}

TEST(StitchLines, MapDensityFromBlueThroughGreenToRed) {
    const QRectF area(-1, -1, 99, 99);
    const auto heatOf = [&area](int stitches) {
        Canvas canvas(kSize);
        StitchLineHeatMap(canvas, area, 0, sdlStart);
        for (int stitch = 0; stitch < stitches; ++stitch)
            StitchLineHeatMap(canvas, kStitch, 0, sdlLine);
        StitchLineHeatMap(canvas, area, 0, sdlFinish);
        return QColor(canvas.bitmap.pixel(25, 10));
    };
    EXPECT_EQ(heatOf(0).rgb(), 0xFF00007F);
    EXPECT_EQ(heatOf(1).hue(), 120);
    EXPECT_NEAR(heatOf(8).hue(), 60, 8);
    EXPECT_LT(heatOf(40).hue(), 12);
}

}  // namespace
}  // namespace zandor::StitchLines
