#include "bench/support.h"
#include "bench/viewer_bench.h"
#include "tests/support/design_builder.h"

using namespace zandor;

namespace {

constexpr int kRounds = 21;

/// Throws unless the window has all that the figure claims to include.
void checkShown(const bench::RunningViewer& viewer) {
    for (const char* name : {"PanelGrafCor29", "PanelCor29", "MainPanel29"}) {
        const auto* item = viewer.window().findChild<QWidget*>(name);
        if (item == nullptr || !item->isVisible())
            throw std::runtime_error(std::string(name) + " is not shown");
    }
    if (!viewer.hasPainted("PanelView"))
        throw std::runtime_error("the design is not painted");
}

}  // namespace

int main(int argc, char** argv) {
    const bench::RunningViewer viewer(argc, argv);

    // Each round has a new file, so that no cache answers, and starts from empty panes.
    const Bytes design =
        test::designOf({.stitches = 100'000, .blocks = 30, .width = 1000, .height = 800}).dst();
    CurrentDesign& current = viewer.context().design;
    int round = 0;
    Path file;
    const auto select = [&](const Path& path) {
        current.SetFileName(path);
        bench::RunningViewer::settle();
    };
    const auto prepare = [&] {
        file = test::writeFile("matrizes/" + std::to_string(++round) + ".dst", design);
        select({});
    };

    const double selecting = bench::secondsOf([&] { select(file); }, kRounds, prepare);
    checkShown(viewer);

    const QSize picture = viewer.window().findChild<QWidget*>("Emb1")->size();
    const double loadingAndDrawing = bench::secondsOf(
        [&] {
            const auto control = viewer.context().thumbnails.create();
            control->Load(file);
            control->Picture(picture);
        },
        kRounds, prepare);

    bench::Report report;
    report.ratio("stitchview: select 100,000 stitches in 30 blocks / load and draw once", selecting,
                 loadingAndDrawing, 4);
    return report.exitCode();
}
