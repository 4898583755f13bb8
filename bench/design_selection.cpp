#include <QAbstractEventDispatcher>

#include "bench/support.h"
#include "common/windows/application.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/locations.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "thumbnail/host/thumbnail_library.h"
#include "viewer/startup/viewer.h"

using namespace zandor;

namespace {

constexpr int kRounds = 21;

/// Lets the window lay itself out and paint, until it has nothing left to do.
void settle() {
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

/// Throws unless the window has all that the figure claims to include.
void checkShown(const QWidget& window) {
    for (const char* name : {"PanelGrafCor29", "PanelCor29", "MainPanel29"}) {
        const auto* item = window.findChild<QWidget*>(name);
        if (item == nullptr || !item->isVisible())
            throw std::runtime_error(std::string(name) + " is not shown");
    }
    for (const auto* picture : window.findChild<QWidget*>("PanelView")->findChildren<TEmbThumbnail*>()) {
        if (!picture->visibleRegion().isEmpty() && !picture->isPictureReady())
            throw std::runtime_error(picture->objectName().toStdString() + " is not painted");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const test::FreshHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const Application application(argc, argv);
    ThumbnailLibrary thumbnails(test::builtFile("libtsembzd.so"));
    Viewer viewer(test::install(), thumbnails, {.online = [] { return false; }});
    if (!viewer.start({}))
        return 1;
    QWidget& window = viewer.window();
    window.setWindowState(Qt::WindowNoState);
    window.resize(1280, 720);

    // Each round has a new file, so that no cache answers, and starts from empty panes.
    const Bytes design =
        test::designOf({.stitches = 100'000, .blocks = 30, .width = 1000, .height = 800}).dst();
    CurrentDesign& current = viewer.context().design;
    int round = 0;
    Path file;
    const auto prepare = [&] {
        file = test::writeFile("matrizes/" + std::to_string(++round) + ".dst", design);
        current.SetFileName({});
        settle();
    };

    const double selecting = bench::secondsOf(
        [&] {
            current.SetFileName(file);
            settle();
        },
        kRounds, prepare);
    checkShown(window);

    const QSize picture = window.findChild<QWidget*>("Emb1")->size();
    const double loadingAndDrawing = bench::secondsOf(
        [&] {
            const auto control = thumbnails.create();
            control->Load(file);
            control->Picture(picture);
        },
        kRounds, prepare);

    bench::Report report;
    report.ratio("stitchview: select 100,000 stitches in 30 blocks / load and draw once", selecting,
                 loadingAndDrawing, 4);
    return report.exitCode();
}
