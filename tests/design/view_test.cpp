#include <gmock/gmock.h>

#include <QVBoxLayout>

#include "design/design_view.h"
#include "design/design_window.h"
#include "platform/desktop/qt_text.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/restrictions.h"
#include "tests/support/windows.h"

namespace zandor {
namespace {

using test::DesignBuilder;

constexpr QRgb kPrussianBlue = qRgb(14, 31, 124);
constexpr QRgb kBlue = qRgb(10, 85, 163);

QString saved(const Path& name, const Bytes& content) {
    return toText(test::writeFile(name, content));
}

/// The smallest rectangle around the pixels that differ from the top left one.
QRect inkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// The colours of the runs of fully covered pixels along the middle row.
std::vector<QRgb> runsOf(const QImage& image) {
    std::vector<QRgb> runs;
    QRgb before = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, (image.height() + 1) / 2);
        if (qAlpha(pixel) == 255 && pixel != before)
            runs.push_back(pixel);
        if (qAlpha(pixel) == 255 || pixel == 0)
            before = pixel;
    }
    return runs;
}

/// A frame 600 wide and 400 high with a corner on the start point.
DesignBuilder frame() {
    DesignBuilder design;
    design.jumpTo(0, 0).stitchTo(0, 0);
    QPoint at;
    for (const auto& [step, count] :
         {std::pair{QPoint(50, 0), 12}, {{0, 50}, 8}, {{-50, 0}, 12}, {{0, -50}, 8}}) {
        for (int i = 0; i < count; ++i) {
            at += step;
            design.stitchTo(at.x(), at.y());
        }
    }
    return design;
}

Bytes withExtents(Bytes dst, std::string_view fields) {
    std::ranges::copy(fields, dst.begin() + 38);
    return dst;
}

class DesignView : public testing::Test {
protected:
    DesignRecords records;
    TtsEmb view{records};
};

TEST_F(DesignView, SizesItsPictureFromTheSummaryAndCentresTheDesign) {
    view.SetFileName(saved("rosa.DsT", test::designOf({.blocks = 3, .width = 604, .height = 584}).dst()));
    EXPECT_EQ(
        std::tuple(view.EType(), view.EColourNumber(), view.EPX(), view.ENY(), view.EWidth(), view.EHeight()),
        std::tuple(eDST, 3, 302, 292, 604, 584));
    EXPECT_EQ(view.EDebug(), 303);
    EXPECT_EQ(view.Bitmap().size(), QSize(229, 221));

    view.SetFileName(saved("moldura.pes", frame().pes()));
    const QRect ink = inkOf(view.Bitmap());
    EXPECT_NEAR(ink.width(), 600 / 3.78, 3);
    EXPECT_NEAR(ink.height(), 400 / 3.78, 3);
    EXPECT_LE((ink.center() - view.Bitmap().rect().center()).manhattanLength(), 2);
}

TEST_F(DesignView, KeepsTheWholeDesignInsideThePicture) {
    // One long leading move, which is stored and not drawn.
    Bytes farStart = frame().pes();
    std::ranges::copy(Bytes{0x97, 0xD0, 0x97, 0xD0}, farStart.begin() + 22 + 532);
    const struct {
        const char* name;
        Bytes content;
        QSize picture;
    } cases[] = {
        {"longe.pes", farStart, {983, 908}},
        {"trocada.dst", withExtents(frame().dst(), "+X:    0\r-X:  600\r+Y:  400\r-Y:    0"), {227, 152}},
        {"pequena.dst", withExtents(frame().dst(), "+X:  100\r-X:  100\r+Y:  100\r-Y:  100"), {76, 76}},
        {"nula.dst", withExtents(frame().dst(), "+X:    0\r-X:    0\r+Y: -900\r-Y:    0"), {227, 152}},
        {"enorme.dst", withExtents(frame().dst(), "+X:999999-X:999999+Y:  400\r-Y:    0"), {4096, 152}},
    };
    for (const auto& [name, content, picture] : cases) {
        view.SetFileName(saved(name, content));
        const QImage image = view.Bitmap();
        const QRect ink = inkOf(image);
        EXPECT_EQ(image.size(), picture) << name;
        EXPECT_TRUE(image.rect().contains(ink, /*proper=*/true)) << name;
        EXPECT_NEAR(ink.width() * 1.0 / ink.height(), 1.5, 0.05) << name;
    }
}

TEST_F(DesignView, DrawsEachBlockInItsThreadAndHidesTravelUnlessTheStyleIsBlack) {
    DesignBuilder design;
    design.stitchTo(0, 0).stitchTo(0, 0).stitchTo(50, 0).jumpTo(100, 0).stitchTo(150, 0).stitchTo(200, 0);
    design.changeColour().stitchTo(250, 0).stitchTo(300, 0);
    view.SetFileName(saved("linha.dst", design.dst()));

    view.SetDrawQuality(2);
    EXPECT_THAT(runsOf(view.Bitmap()), testing::ElementsAre(kPrussianBlue, kPrussianBlue, kBlue));
    view.SetDrawQuality(7);
    EXPECT_THAT(runsOf(view.Bitmap()), testing::ElementsAre(kPrussianBlue, kPrussianBlue, kBlue));
    view.SetDrawQuality(1);
    EXPECT_THAT(runsOf(view.Bitmap()), testing::ElementsAre(qRgb(0, 0, 0), qRgb(0, 0, 0)));

    view.SetDrawQuality(2);
    view.SetFileName(saved("linha.pes", DesignBuilder().stitchTo(5, 0).stitchTo(50, 0).pes({200})));
    EXPECT_THAT(runsOf(view.Bitmap()), testing::ElementsAre(qRgb(255, 255, 255)));
}

TEST_F(DesignView, DrawsLongStitchesAsTheDstOfTheSameDesignAndNoThreadAfterALeadingJump) {
    // Stitches over 6.4 mm on both axes, a stitch right after a colour change, and a jump after one.
    DesignBuilder design;
    design.jumpTo(0, 0).stitchTo(0, 0).stitchTo(100, 100).stitchTo(200, -20);
    design.changeColour().stitchTo(300, 80).stitchTo(400, 180);
    design.changeColour().jumpTo(0, 200).stitchTo(100, 300).stitchTo(0, 400);
    view.SetFileName(saved("longa.dst", design.dst()));
    const QImage dst = view.Bitmap();
    view.SetFileName(saved("longa.pes", design.pes()));
    EXPECT_EQ(view.Bitmap(), dst);
    EXPECT_NEAR(inkOf(dst).width(), 400 / 3.78, 3);
    EXPECT_NEAR(inkOf(dst).height(), 420 / 3.78, 3);

    view.SetFileName(
        saved("salto.pes", DesignBuilder().jumpTo(100, 0).stitchTo(150, 0).stitchTo(200, 0).pes()));
    EXPECT_NEAR(inkOf(view.Bitmap()).width(), 50 / 3.78, 2);
}

TEST_F(DesignView, FitsThePictureToItselfAndTurnsItClockwise) {
    DesignBuilder corner;
    corner.stitchTo(0, 100).stitchTo(0, 100).stitchTo(0, 0).stitchTo(100, 0).stitchTo(200, 0);
    view.SetFileName(saved("canto.dst", corner.dst()));
    view.resize(400, 400);
    EXPECT_NEAR(inkOf(view.grab().toImage()).width(), 280, 10);
    view.resize(200, 400);
    EXPECT_NEAR(inkOf(view.grab().toImage()).width(), 140, 10);

    // The long arm goes from the top to the right.
    view.Rotate90();
    const QImage turned = view.grab().toImage();
    const QRect ink = inkOf(turned);
    EXPECT_NEAR(ink.height(), 280, 10);
    EXPECT_GT(inkOf(turned.copy(0, 250, 200, 20)).left(), ink.center().x());
}

TEST_F(DesignView, IgnoresTheSameOrAMissingFileAndEmptiesForOneThatIsNoDesign) {
    const QString design = saved("rosa.dst", frame().dst());
    view.SetFileName(design);
    saved("rosa.dst", {});
    for (const QString& name : {design, design + ".pes", toText(test::home())}) {
        view.SetFileName(name);
        EXPECT_EQ(std::tuple(view.EDebug(), view.FileName(), view.EWidth()), std::tuple(0, design, 600));
    }

    for (const char* name : {"outra.jef", "outra.pes"}) {
        view.SetFileName(saved("boa.dst", frame().dst()));
        view.SetFileName(saved(name, frame().dst()));
        EXPECT_EQ(std::tuple(view.EDebug(), view.EType(), view.EWidth()), std::tuple(300, eNone, 0));
        EXPECT_EQ(records.EmbSummary.Kind, eNone);
        EXPECT_TRUE(inkOf(view.grab().toImage()).isNull());
    }
}

TEST_F(DesignView, ThrowsAndShowsNothingWhenTheFileCannotBeRead) {
    view.SetFileName(saved("boa.dst", frame().dst()));
    const QString locked = saved("fechada.pes", frame().pes());
    const test::Unreadable lock(toPath(locked));
    EXPECT_THROW(view.SetFileName(locked), FileError);
    EXPECT_EQ(view.EDebug(), 200);
    EXPECT_TRUE(view.Bitmap().isNull());
}

TEST_F(DesignView, KeepsItsPictureWhileAnotherViewComesAndGoes) {
    view.SetFileName(saved("moldura.dst", frame().dst()));
    const QImage before = view.Bitmap();
    TtsEmb(records).SetFileName(saved("outra.pes", test::designOf({}).pes()));
    EXPECT_TRUE(records.EmbStitches.empty());
    EXPECT_EQ(view.Bitmap(), before);
    view.RedrawDesign();
    EXPECT_EQ(view.Bitmap(), before);
}

TEST(DesignWindow, NamesItsDesignAndTakesBackItsLentView) {
    DesignRecords records;
    TfV window(records);
    const QString design = saved("coração.pes", frame().pes());
    window.SetFName(design);
    EXPECT_EQ(window.windowTitle(), "Zandor Viewer [ " + design + " ] ");
    EXPECT_EQ(window.tsEmb1().EType(), ePES);

    QWidget panel;
    (new QVBoxLayout(&panel))->addWidget(&window.tsEmb1());
    window.reclaimView();
    window.show();
    EXPECT_TRUE(window.tsEmb1().isVisible());
    EXPECT_EQ(window.tsEmb1().size(), QSize(516, 454));
}

}  // namespace
}  // namespace zandor
