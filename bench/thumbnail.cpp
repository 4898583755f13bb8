#include <QCoreApplication>
#include <QPainter>

#include "bench/support.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/locations.h"
#include "thumbnail/host/thumbnail_library.h"

using namespace zandor;

namespace {

void load(_DStitchThumb& control, const Path& file, const test::DesignShape& shape) {
    if (control.Load(file) != _DStitchThumb::kLoaded || control.Stitches() != shape.stitches ||
        control.NeedleChanges() + 1 != shape.blocks || control.DesignWidth() != shape.width ||
        control.DesignHeight() != shape.height)
        throw std::runtime_error("the control misread " + file.string());
}

void benchLoading(bench::Report& report, _DStitchThumb& control) {
    const test::DesignShape shape{.stitches = 1'000'000, .blocks = 30, .width = 3000, .height = 2000};
    const Bytes bytes = test::designOf(shape).dst();
    // A new file for each round, so that none is answered from the cache.
    int round = 0;
    Path file;
    const double seconds =
        bench::secondsOf([&] { load(control, file, shape); }, 15,
                         [&] { file = test::writeFile(std::to_string(++round) + ".dst", bytes); });
    report.ratio("thumbnail control: load 1,000,000 stitches / bare loop", seconds,
                 bench::bareLoopSeconds({&file, 1}), 5);
}

// The viewer's limit filter measures a whole folder, and has four bare loops for all that it does.
void benchMeasuring(bench::Report& report, const ThumbnailLibrary& library) {
    std::vector<Path> files;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        const test::DesignShape shape{.stitches = 20'000, .blocks = 5, .seed = seed};
        files.push_back(
            test::writeFile("folder/" + std::to_string(seed) + ".dst", test::designOf(shape).dst()));
    }
    const double seconds = bench::secondsOf([&] {
        for (const Path& file : files)
            library.measure(file).value();
    });
    report.ratio("thumbnail control: measure 100 designs / bare loop", seconds, bench::bareLoopSeconds(files),
                 3);
}

/// The needle's path, fitted into a square of `side` pixels.
QPolygonF polylineOf(const test::DesignBuilder& design, const test::DesignShape& shape, double side) {
    const double scale = side / std::max(shape.width, shape.height);
    QPolygonF points;
    QPointF needle(side / 2, side / 2);
    for (const auto& [kind, dx, dy] : design.records()) {
        needle += QPointF(dx, dy) * scale;
        if (kind == test::DesignBuilder::Kind::Stitch)
            points.append(needle);
    }
    return points;
}

void benchDrawing(bench::Report& report, _DStitchThumb& control) {
    constexpr QSize kCell(99, 99);
    constexpr int kRounds = 51;
    const test::DesignShape shape{.stitches = 20'000, .blocks = 5, .width = 1000, .height = 1000};
    const test::DesignBuilder design = test::designOf(shape);
    control.SetBorderSize(2);
    control.SetBorderStyle(1);
    control.SetDrawMode(1);
    load(control, test::writeFile("cell.dst", design.dst()), shape);

    // Inside the frame and the margin, so that both draw lines of the same length.
    const QPolygonF polyline = polylineOf(design, shape, kCell.width() - 7);
    const auto drawPolyline = [&] {
        QImage image(kCell, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::blue, 0));
        painter.drawPolyline(polyline);
    };
    report.ratio("thumbnail control: 99 x 99 of 20,000 stitches / cosmetic polyline",
                 bench::secondsOf([&] { control.Picture(kCell); }, kRounds),
                 bench::secondsOf(drawPolyline, kRounds), 1);
}

}  // namespace

int main(int argc, char** argv) {
    const test::FreshHome home;
    const QCoreApplication application(argc, argv);
    const ThumbnailLibrary library(test::builtFile("libtsembzd.so"));
    bench::Report report;
    benchLoading(report, *library.create());
    benchMeasuring(report, library);
    benchDrawing(report, *library.create());
    return report.exitCode();
}
