#include "design/design_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "design/readers.h"
#include "platform/desktop/qt_text.h"

namespace zandor {

TtsEmb::TtsEmb(DesignRecords& records, QWidget* parent) : QWidget(parent), records_(records) {
    resize(646, 412);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TtsEmb::~TtsEmb() {
    records_.FreeEmbStitches();
}

void TtsEmb::SetFileName(const QString& fileName) {
    FEDebug = Ignored;
    const Path FileNameFull = toPath(fileName);
    if (fileName == FFileName || !platform::fileExists(FileNameFull))
        return;

    FFileName = fileName;
    showDrawing({});
    summary_ = {.Kind = eNone};
    records_.EmbSummary.Kind = eNone;
    FEDebug = typeByExtension(FileNameFull) == eDST ? ReadingDst : ReadingPes;
    readDesignFile(records_, FileNameFull);
    if (records_.EmbSummary.Kind == eNone) {
        FEDebug = NoDesign;
        return;
    }

    summary_ = records_.EmbSummary;
    FEDebug = Redrawing;
    RedrawDesign();
    FEDebug = Done;
}

void TtsEmb::SetDrawQuality(int quality) {
    if (quality == FDrawQuality)
        return;
    FDrawQuality = quality;
    if (const auto style = StitchLines::styleNumbered(quality))
        FDrawLine = style;
    RedrawDesign();
}

void TtsEmb::RedrawDesign() {
    const Path FileNameFull = toPath(FFileName);
    if (!platform::fileExists(FileNameFull))
        return;
    showDrawing({});
    if (records_.EmbSummary.Kind == eNone)
        return;
    if (records_.EmbStitches.empty())
        readDesignFile(records_, FileNameFull);
    showDrawing(Drawing(records_));
}

void TtsEmb::Rotate90() {
    quarterTurns_ = (quarterTurns_ + 1) % 4;
    forgetShownPicture();
}

QImage TtsEmb::Bitmap(double zoom) const {
    return drawing_.DrawStitches(FDrawLine, zoom).transformed(QTransform().rotate(90.0 * quarterTurns_));
}

void TtsEmb::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QSizeF picture = quarterTurns_ % 2 == 0 ? drawing_.size() : drawing_.size().transposed();
    if (picture.isEmpty())
        return;

    const double zoom = std::min(width() / picture.width(), height() / picture.height()) * devicePixelRatio();
    if (zoom != shownZoom_) {
        shown_ = Bitmap(zoom);
        shownZoom_ = zoom;
    }
    shown_.setDevicePixelRatio(devicePixelRatio());
    const QSize border = (size() - shown_.deviceIndependentSize().toSize()) / 2;
    painter.drawImage(border.width(), border.height(), shown_);
}

void TtsEmb::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
}

void TtsEmb::showDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    quarterTurns_ = 0;
    forgetShownPicture();
}

void TtsEmb::forgetShownPicture() {
    shown_ = {};
    shownZoom_ = 0;
    update();
}

}  // namespace zandor
