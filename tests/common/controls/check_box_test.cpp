#include "common/controls/check_box.h"

#include <gtest/gtest.h>

#include <QtTest/qtestkeyboard.h>

#include "tests/common/controls/pictures.h"
#include "tests/support/home.h"
#include "tests/support/windows.h"

namespace zandor::test {
namespace {

struct CountedBox : TtsCheckBox {
    explicit CountedBox(QWidget* parent, int group = 0) : TtsCheckBox("Opção", parent) {
        SetGroupIndex(group);
        connect(this, &TtsCheckBox::OnClick, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST(CheckBox, ReportsEachChangeOnce) {
    QWidget window;
    CountedBox box(&window);
    showAndActivate(window);

    box.SetChecked(false);
    EXPECT_EQ(box.clicks, 0);
    box.setProperty("checked", true);
    EXPECT_EQ(box.clicks, 1);

    box.clearFocus();
    click(box);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(box.clicks, 2);
    EXPECT_TRUE(box.hasFocus());

    QTest::keyPress(&box, Qt::Key_Space);
    EXPECT_FALSE(box.Checked());
    QTest::keyRelease(&box, Qt::Key_Space);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(box.clicks, 3);
}

TEST(CheckBox, SilentlyUnchecksTheRestOfItsGroupOnly) {
    QWidget window;
    CountedBox first(&window, 1), second(&window, 1), otherGroup(&window, 2), noGroup(&window);
    for (CountedBox* box : {&otherGroup, &noGroup, &first, &second})
        box->SetChecked(true);

    EXPECT_FALSE(first.Checked());
    EXPECT_EQ(first.clicks, 1);
    EXPECT_TRUE(second.Checked() && otherGroup.Checked() && noGroup.Checked());
}

TEST(CheckBox, StaysCheckedWhereItsGroupSaysSoButStillReportsTheClick) {
    const struct {
        int group;
        bool allowAllUp;
        bool stays;
    } cases[] = {{0, false, false}, {1, true, false}, {1, false, true}, {-1, true, true}};
    for (const auto& [group, allowAllUp, stays] : cases) {
        CountedBox box(nullptr, group);
        box.SetAllowAllUp(allowAllUp);
        box.SetChecked(true);
        box.show();
        click(box);
        EXPECT_EQ(box.Checked(), stays) << group << allowAllUp;
        EXPECT_EQ(box.clicks, 2);
    }
}

TEST(CheckBox, HasFourteenStylesOfFourDistinctPictures) {
    TtsCheckBox box;
    box.SetStyle(0);
    EXPECT_EQ(box.Style(), 1);
    box.SetStyle(20);
    ASSERT_EQ(box.Style(), 14);

    QList<QImage> checkedPictures;
    for (int style = 1; style <= 14; ++style) {
        box.SetStyle(style);
        QList<QImage> states;
        for (int cell = 0; cell < 4; ++cell) {
            box.SetChecked(cell % 2 == 1);
            box.setEnabled(cell < 2);
            EXPECT_FALSE(states.contains(pictureOf(box))) << style << ' ' << cell;
            states << pictureOf(box);
        }
        EXPECT_FALSE(checkedPictures.contains(states[1])) << style;
        checkedPictures << states[1];
    }
    EXPECT_EQ(GlyphStrip::shared().glyph(1, true, true, 2).size(), QSize(36, 36));
}

TEST(CheckBox, WithoutAUsableStripIsOnlyItsCaption) {
    const GlyphStrip strip(QString::fromStdString(writeFile("strip.svg", "rubbish").string()));
    TtsCheckBox box("Opção", nullptr, strip);
    useInk(box);
    box.SetStyle(5);

    EXPECT_EQ(box.Style(), 1);
    EXPECT_EQ(box.width(), textWidth(box, "Opção") + 4);
    EXPECT_NEAR(boundsOf(box, kInk).left(), 3, 1);
}

TEST(CheckBox, FitsAnOwnGlyphAndShowsItsColourThroughIt) {
    QImage glyph(30, 40, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    glyph.setPixelColor(5, 6, Qt::blue);
    TtsCheckBox box;
    box.SetColor(Qt::yellow);
    box.SetGlyphUnChecked(glyph);
    box.setProperty("text", "Opção");

    EXPECT_EQ(box.size(), QSize(textWidth(box, "Opção") + 34, 40));
    EXPECT_EQ(boundsOf(box, Qt::blue), QRect(5, 6, 1, 1));
    EXPECT_EQ(pictureOf(box).pixelColor(1, 1), Qt::yellow);

    box.SetAutoSize(false);
    box.resize(200, 50);
    box.SetCaption("Outra");
    box.SetAlignment(taLeftJustify);
    EXPECT_EQ(boundsOf(box, Qt::blue), QRect(175, 11, 1, 1));
}

}  // namespace
}  // namespace zandor::test
