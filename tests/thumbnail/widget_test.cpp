#include <gtest/gtest.h>

#include <QSemaphore>
#include <QtTest/qtestmouse.h>

#include "platform/desktop/qt_text.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/locations.h"
#include "tests/support/windows.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "thumbnail/host/thumbnail_library.h"

namespace zandor {
namespace {

constexpr QSize kCell(99, 99);

QString designFile(unsigned seed) {
    return toText(
        test::writeFile(std::to_string(seed) + ".dst", test::designOf({.blocks = 2, .seed = seed}).dst()));
}

QImage shownBy(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class Thumbnail : public testing::Test {
protected:
    Thumbnail() { widget.resize(kCell); }

    QImage pictureOf(const QString& file, QSize size = kCell) {
        const auto control = library.create();
        control->Load(toPath(file));
        return control->Picture(size);
    }

    [[nodiscard]] bool becomesReady() {
        return test::eventually([this] { return widget.isPictureReady(); });
    }

    ThumbnailLibrary library{test::builtFile("libtsembzd.so")};
    TEmbThumbnail widget{library};
};

TEST_F(Thumbnail, ShowsItsDesignAndFollowsEveryChange) {
    const QString file = designFile(1);
    EXPECT_EQ(widget.LoadDesign(file), 0);
    EXPECT_EQ(widget.FileName(), file);
    widget.SetFileName("other.dst");
    EXPECT_EQ(widget.Stitches(), 1000);
    EXPECT_EQ(shownBy(widget), pictureOf(file));

    const std::function<void()> changes[] = {
        [&] { widget.resize(200, 150); },
        [&] { widget.SetBackColor(Qt::yellow); },
        [&] { widget.SetBorderSize(2); },
        [&] { widget.SetBorderStyle(1); },
        [&] { widget.SetDrawMode(1); },
        [&] { widget.SetDrawNeedle(2); },
        [&] { widget.LoadDesign(designFile(2)); },
        [&] { EXPECT_NE(widget.LoadDesign("missing.dst"), 0); },
    };
    for (const auto& change : changes) {
        const QImage before = shownBy(widget);
        change();
        EXPECT_NE(shownBy(widget), before) << &change - changes;
        EXPECT_EQ(shownBy(widget), widget.Picture()) << &change - changes;
    }
}

TEST_F(Thumbnail, TellsLeftClicksAndDoubleClicks) {
    std::string heard;
    QObject::connect(&widget, &TEmbThumbnail::clicked, [&] { heard += "click "; });
    QObject::connect(&widget, &TEmbThumbnail::doubleClicked, [&] { heard += "double "; });
    test::showAndActivate(widget);
    QTest::mouseClick(&widget, Qt::RightButton);
    QTest::mousePress(&widget, Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, {500, 500});
    EXPECT_EQ(heard, "");
    QTest::mouseDClick(widget.windowHandle(), Qt::LeftButton);
    EXPECT_EQ(heard, "click double ");
}

TEST_F(Thumbnail, DrawsInTheBackgroundOnceItIsSeen) {
    int arrivals = 0;
    QObject::connect(&widget, &TEmbThumbnail::pictureReady, [&] { ++arrivals; });
    const QString file = designFile(1);
    widget.loadInBackground(file);
    EXPECT_EQ(widget.Picture(), pictureOf(file));
    EXPECT_FALSE(widget.isPictureReady());

    widget.show();
    ASSERT_TRUE(becomesReady());
    EXPECT_EQ(shownBy(widget), pictureOf(file));
    EXPECT_EQ(arrivals, 1);

    widget.resize(150, 120);
    ASSERT_TRUE(becomesReady());
    EXPECT_EQ(shownBy(widget), pictureOf(file, {150, 120}));

    widget.loadInBackground("missing.dst");
    ASSERT_TRUE(becomesReady());
    EXPECT_EQ(shownBy(widget), pictureOf({}, {150, 120}));
}

TEST_F(Thumbnail, ForgetsABackgroundPictureThatIsNoLongerWanted) {
    const QString first = designFile(1);
    const QString second = designFile(2);
    QSemaphore gate;
    library.workers().setMaxThreadCount(1);
    library.workers().start([&] { gate.acquire(); });
    {
        TEmbThumbnail gone(library);
        gone.loadInBackground(first);
        gone.grab();
    }
    widget.loadInBackground(first);
    EXPECT_EQ(shownBy(widget), pictureOf({}));

    // The first picture is drawn, but has not reached the widget when it gets another file.
    gate.release();
    library.workers().waitForDone();
    widget.loadInBackground(second);
    widget.show();
    ASSERT_TRUE(becomesReady());
    EXPECT_EQ(shownBy(widget), pictureOf(second));
}

}  // namespace
}  // namespace zandor
