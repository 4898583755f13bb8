#include "design/design_view.h"

#include <QApplication>
#include <QPainter>

#include "bench/support.h"
#include "platform/desktop/qt_text.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"

using namespace zandor;

namespace {

/// The yardstick: the same stitches, as large as `view` shows them, as one antialiased cosmetic polyline.
double polylineSeconds(const DesignRecords& records, const TtsEmb& view) {
    const QSize picture = view.Bitmap().size();
    const double scale = picture.scaled(view.size(), Qt::KeepAspectRatio).width() / (picture.width() * 3.78);
    QPolygonF points;
    QPointF position;
    for (const TTSEData& record : records.EmbStitches)
        points << (position += QPointF(record.d_x, record.d_y) * scale);
    points.translate(view.rect().center() - points.boundingRect().center());

    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    return bench::secondsOf([&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::darkBlue, 0));
        painter.drawPolyline(points);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const test::FreshHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    DesignRecords records;
    TtsEmb view(records);
    const auto design = test::designOf({.stitches = 100'000, .blocks = 10, .width = 1000, .height = 800});
    view.SetFileName(toText(test::writeFile("grande.dst", design.dst())));

    bench::Report report;
    const auto measure = [&](std::string_view what, QSize size) {
        view.resize(size);
        const double seconds = bench::secondsOf([&view] {
            view.RedrawDesign();
            view.grab();
        });
        report.ratio(what, seconds, polylineSeconds(records, view), 10);
    };
    measure("TtsEmb: 100,000 stitches in style 3, at the picture's own size", view.Bitmap().size());
    measure("TtsEmb: 100,000 stitches in style 3, in quickview's window", {646, 412});
    return report.exitCode();
}
