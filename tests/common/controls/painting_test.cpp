#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/qtestmouse.h>

#include "common/controls/check_box.h"
#include "common/controls/group_box.h"
#include "common/controls/label.h"
#include "common/controls/panels.h"
#include "tests/common/controls/pictures.h"
#include "tests/support/windows.h"

namespace zandor::test {
namespace {

/// Where a layout without margins puts the only child of `container`.
QRect childArea(QWidget& container) {
    auto* layout = new QVBoxLayout(&container);
    auto* child = new QWidget;
    layout->setContentsMargins({});
    layout->addWidget(child);
    container.show();
    return child->geometry();
}

TEST(Panel, PaintsItsFrameFromTheEdgeInwardsAtAnyPixelRatio) {
    TtsCPanel panel;
    panel.resize(100, 60);
    panel.SetBorderSides(sdLeft | sdTop);
    panel.SetBevelWidth(3);
    panel.SetBorderWidth(3);
    panel.SetBorderColor(Qt::blue);
    panel.SetColor(Qt::yellow);

    for (const int ratio : {1, 2}) {
        const QImage picture = pictureOf(panel, ratio);
        EXPECT_EQ(picture.pixelColor(ratio - 1, 30), Qt::black);
        EXPECT_EQ(picture.pixelColor(ratio, 30).rgb(), highlightColour(panel).rgb());
        EXPECT_EQ(picture.pixelColor(picture.width() - 1, 30).rgb(), shadowColour(panel).rgb());
        EXPECT_EQ(boundsOf(picture, Qt::blue), QRect(QPoint(4, 4) * ratio, QSize(93, 53) * ratio));
        EXPECT_EQ(boundsOf(picture, Qt::yellow), QRect(QPoint(7, 7) * ratio, QSize(87, 47) * ratio));
    }
    EXPECT_EQ(childArea(panel), QRect(1, 1, 99, 59));
}

TEST(Panel, DrawsItsBorderOnTheChosenSidesAndCanLetItsParentThrough) {
    TtsPanel panel;
    panel.resize(40, 30);
    panel.SetBevelOuter(bvNone);
    panel.SetBevelSides(sdLeft);
    panel.SetBorderWidth(2);
    panel.SetBorderColor(Qt::blue);
    panel.SetColor(Qt::yellow);

    EXPECT_EQ(boundsOf(panel, Qt::blue), QRect(0, 0, 2, 30));
    EXPECT_EQ(boundsOf(panel, Qt::yellow), QRect(2, 2, 36, 26));
    panel.SetParentBackground(true);
    EXPECT_TRUE(boundsOf(panel, Qt::yellow).isEmpty());
}

TEST(Panel, ShowsItsCaptionAtItsFootUnlessSwitchedOff) {
    TtsPanel panel;
    useInk(panel);
    panel.resize(200, 100);
    panel.setProperty("text", "Rosa");
    panel.SetAlignment(Qt::AlignRight);

    EXPECT_TRUE(QRect(150, 75, 50, 25).contains(boundsOf(panel, kInk)));
    panel.SetShowCaption(false);
    EXPECT_TRUE(boundsOf(panel, kInk).isEmpty());
}

TEST(Panel, PlacesAWrappedCaptionAsABlockAndCutsALongOne) {
    TtsCPanel panel;
    useInk(panel);
    panel.resize(90, 400);
    panel.SetCaption("Criando as miniaturas");
    const int spare = 398 - 2 * panel.fontMetrics().height();
    const auto topWith = [&panel](TVerticalAlignment place) {
        panel.SetVerticalAlignment(place);
        return boundsOf(panel, kInk).top();
    };
    EXPECT_NEAR(topWith(vaCenter) - topWith(vaTop), spare / 2.0, 1);
    EXPECT_NEAR(topWith(vaBottom) - topWith(vaTop), spare - 1, 1);

    const QString longest = QString("rosa ").repeated(51);
    panel.resize(300, 400);
    panel.SetCaption(longest);
    const QImage whole = pictureOf(panel);
    panel.SetCaption(longest + "a mais");
    EXPECT_EQ(pictureOf(panel), whole);
}

TEST(Panel, IsClickedOnlyByALeftButtonReleasedOnIt) {
    TtsPanel panel;
    int clicks = 0;
    QObject::connect(&panel, &TtsPanel::OnClick, [&clicks] { ++clicks; });
    panel.show();

    QTest::mouseClick(&panel, Qt::RightButton);
    QTest::mousePress(&panel, Qt::LeftButton);
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, {-5, -5});
    EXPECT_EQ(clicks, 0);
    click(panel);
    EXPECT_EQ(clicks, 1);
}

TEST(GroupBox, HasItsCaptionInTwelvePlacesClearOfItsContents) {
    for (int place = alTopLeft; place <= alRightBottom; ++place) {
        TtsGroupBox box("Grupo");
        useInk(box);
        box.resize(200, 160);
        box.SetAlignment(TtsGBAlignment(place));

        const int w = textWidth(box, "Grupo");
        const int h = box.fontMetrics().height();
        const QPoint corners[] = {{8, 0},       {(200 - w) / 2, 0},       {192 - w, 0},
                                  {8, 160 - h}, {(200 - w) / 2, 160 - h}, {192 - w, 160 - h},
                                  {0, 8},       {0, (160 - w) / 2},       {0, 152 - w},
                                  {200 - h, 8}, {200 - h, (160 - w) / 2}, {200 - h, 152 - w}};
        const QRect expected(corners[place], place < alLeftTop ? QSize(w, h) : QSize(h, w));
        EXPECT_TRUE(expected.contains(boundsOf(box, kInk))) << place;
        EXPECT_FALSE(expected.intersects(childArea(box))) << place;
    }
}

TEST(GroupBox, CastsAWholeShadowInEightDirections) {
    const QPoint offsets[] = {{-2, -2}, {0, -2}, {2, -2}, {2, 0}, {2, 2}, {0, 2}, {-2, 2}, {-2, 0}};
    TtsGroupBox box("Grupo");
    useInk(box);
    box.resize(200, 160);
    box.SetShadowColor(Qt::blue);
    box.SetShadowSize(2);
    for (const TtsGBAlignment place : {alTopLeft, alLeftTop, alRightBottom}) {
        box.SetAlignment(place);
        for (int position = spTopLeft; position <= spLeft; ++position) {
            box.SetShadowPos(TtsShadowPos(position));
            const QRect text = boundsOf(box, kInk);
            const QRect both = text | boundsOf(box, Qt::blue);
            EXPECT_EQ(both, text | text.translated(offsets[position])) << place << ' ' << position;
            EXPECT_TRUE(box.captionRect().contains(both)) << place << ' ' << position;
        }
    }
}

TEST(Label, PaintsEachTextStyleWithinItsOwnSize) {
    Ttslabel label("<b>130 & 180");
    useInk(label);
    const QColor light = highlightColour(label);
    const QColor dark = shadowColour(label);
    label.SetShadowColor(Qt::blue);
    label.SetShadowDepth(3);

    const struct {
        TTextStyle style;
        QColor colour;
        int offset;
    } cases[] = {{tsRaised, dark, 1},    {tsRaised, light, -1},   {tsRecessed, light, 1},
                 {tsRecessed, dark, -1}, {tsShadow, Qt::blue, 3}, {tsNone, dark, 0}};
    for (const auto& [style, colour, offset] : cases) {
        label.SetTextStyle(style);
        label.adjustSize();
        const QRect text = boundsOf(label, kInk);
        EXPECT_NEAR(text.width(), textWidth(label, label.text()), 3);
        EXPECT_EQ(text | boundsOf(label, colour), text | text.translated(offset, offset)) << style;
    }
    label.setEnabled(false);
    EXPECT_TRUE(boundsOf(label, kInk).isEmpty());
}

TEST(Label, EndsACaptionThatDoesNotFitWithAnEllipsisAndShowsItWholeAsItsHint) {
    QWidget window;
    Ttslabel label("13 x 18 cm", &window);
    label.SetTextStyle(tsNone);
    useInk(label);
    label.SetElided(true);
    showAndActivate(window);
    label.adjustSize();
    EXPECT_EQ(label.shownText(), label.text());

    label.resize(label.width() / 2, label.height());
    EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026))) << label.shownText().toStdString();
    // What is painted is the shortened caption, not the whole one cut at the edge.
    EXPECT_LE(boundsOf(label, kInk).right(), label.fontMetrics().horizontalAdvance(label.shownText()));

    QHelpEvent hint(QEvent::ToolTip, label.rect().center(), label.mapToGlobal(label.rect().center()));
    QApplication::sendEvent(&label, &hint);
    EXPECT_EQ(QToolTip::text(), "13 x 18 cm");
}

template <class Control>
void expectFlyOver() {
    QWidget window;
    window.resize(300, 200);
    Control control("Bastidor", &window);
    control.move(100, 100);
    useInk(control);
    control.SetFlyOverColor(Qt::blue);
    QString events;
    QObject::connect(&control, &Control::OnMouseEnter, &control, [&events] { events += "in "; });
    QObject::connect(&control, &Control::OnMouseLeave, &control, [&events] { events += "out"; });
    showAndActivate(window);
    control.clearFocus();
    const QRect text = boundsOf(control, kInk);

    QTest::mouseMove(window.windowHandle(), {250, 20});
    QTest::mouseMove(window.windowHandle(), control.geometry().center());
    EXPECT_EQ(boundsOf(control, Qt::blue), text);
    QTest::mouseMove(window.windowHandle(), {250, 20});
    EXPECT_EQ(boundsOf(control, kInk), text);
    EXPECT_EQ(events, "in out");
}

TEST(FlyOver, ColoursTheCaptionWhileTheMouseIsOnIt) {
    expectFlyOver<Ttslabel>();
    expectFlyOver<TtsCheckBox>();
}

}  // namespace
}  // namespace zandor::test
