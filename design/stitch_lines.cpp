#include "design/stitch_lines.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QPainter>

#include "design/strokes.h"

namespace zandor::StitchLines {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr int kEndShade = -64;

using HeatColours = std::array<QRgb, 256>;

QRgb lighten(QRgb colour, int amount) {
    const auto channel = [amount](int value) { return std::clamp(value + amount, 0, 255); };
    return qRgba(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)), qAlpha(colour));
}

QLineF lineOf(const QRectF& segment) {
    return {segment.topLeft(), segment.bottomRight()};
}

QRect pixelsOf(const QRectF& area, const Canvas& canvas) {
    const QRect rounded(area.topLeft().toPoint(), area.bottomRight().toPoint() - QPoint(1, 1));
    return rounded.isEmpty() ? QRect() : rounded & canvas.bitmap.rect();
}

void fill(Canvas& canvas, const QRectF& area, QRgb colour) {
    QPainter(&canvas.bitmap).fillRect(pixelsOf(area, canvas), QColor::fromRgba(colour));
}

void drawPlain(Canvas& canvas, const QRectF& segment, QRgb colour, bool withEndPixel = false) {
    if (qAlpha(colour) != 0)
        drawStroke(canvas.bitmap, lineOf(segment), {{&colour, 1}, canvas.lineWidth, withEndPixel});
}

void drawThread(Canvas& canvas, const QRectF& segment, QRgb colour, QRgb ends, int shine) {
    if (qAlpha(colour) == 0)
        return;
    const QRgb pattern[] = {ends, colour, lighten(colour, shine), colour, ends};
    drawStroke(canvas.bitmap, lineOf(segment),
               {.pattern = pattern, .width = canvas.lineWidth, .asThread = true});
}

void drawDensity(Canvas& canvas, const QRectF& segment) {
    constexpr QRgb kFaintLight = 0x22FFFFFF;
    const QLineF line = lineOf(segment);
    std::vector<QRgb> pattern(std::max(static_cast<int>(line.length() / canvas.lineWidth) / 3, 3),
                              kFaintLight);
    pattern.front() = pattern.back() = kBlack;
    drawStroke(canvas.bitmap, line, {pattern, canvas.lineWidth});
}

/// Dark blue for bare cloth, then from dark green through green and yellow to red.
HeatColours BuildHeatGradient() {
    constexpr QRgb kStops[] = {0xFF007F00, 0xFF00FF00, 0xFFFFFF00, 0xFFD6564D};
    HeatColours gradient;
    for (std::size_t level = 0; level < gradient.size(); ++level)
        gradient[level] = colourAt(kStops, static_cast<float>(level) / (gradient.size() - 1));
    gradient.front() = 0xFF00007F;
    return gradient;
}

void mapHeat(Canvas& canvas, const QRectF& area) {
    static const HeatColours HeatGradient = BuildHeatGradient();
    const QRect pixels = pixelsOf(area, canvas);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(canvas.bitmap.scanLine(y));
        for (QRgb& pixel : std::span(row + pixels.left(), pixels.width()))
            pixel = HeatGradient[qBlue(pixel)];
    }
}

}  // namespace

Canvas::Canvas(QSize size, float lineWidth)
    : bitmap(size, QImage::Format_ARGB32_Premultiplied), lineWidth(lineWidth) {
    bitmap.fill(Qt::transparent);
}

void StitchLineBlack(Canvas& B, const QRectF& R, QRgb /*C*/, TSDLState AState) {
    if (AState == sdlStart)
        fill(B, R, kWhite);
    else if (AState == sdlLine)
        drawPlain(B, R, kBlack);
}

void StitchLineColour(Canvas& B, const QRectF& R, QRgb C, TSDLState AState) {
    if (AState == sdlStart)
        fill(B, R, C);
    else if (AState == sdlLine)
        drawPlain(B, R, C);
}

void StitchLineThreadFade(Canvas& B, const QRectF& R, QRgb C, TSDLState AState) {
    constexpr QRgb kFadedOut = 0x00FDFDFD;
    constexpr int kShine = 90;
    if (AState == sdlStart)
        fill(B, R, C);
    else if (AState == sdlLine)
        drawThread(B, R, C, lighten(C, kEndShade) & kFadedOut, kShine);
}

void StitchLineThread(Canvas& B, const QRectF& R, QRgb C, TSDLState AState) {
    constexpr int kShine = 151;
    if (AState == sdlStart)
        fill(B, R, C);
    else if (AState == sdlLine)
        drawThread(B, R, C, lighten(C, kEndShade), kShine);
}

void StitchLineHeatMap(Canvas& B, const QRectF& R, QRgb /*C*/, TSDLState AState) {
    if (AState == sdlStart)
        fill(B, R, kBlack);
    else if (AState == sdlLine)
        drawDensity(B, R);
    else
        mapHeat(B, R);
}

void StitchLineDensity(Canvas& B, const QRectF& R, QRgb /*C*/, TSDLState AState) {
    constexpr QRgb kFaintLight = 0x10FFFFFF;
    if (AState == sdlStart)
        fill(B, R, kBlack);
    else if (AState == sdlLine)
        drawPlain(B, R, kFaintLight, /*withEndPixel=*/true);
}

TStitchLineProc styleNumbered(int number) {
    constexpr TStitchLineProc kStyles[] = {StitchLineBlack,  StitchLineColour,  StitchLineThreadFade,
                                           StitchLineThread, StitchLineHeatMap, StitchLineDensity};
    return number >= 1 && number <= std::ssize(kStyles) ? kStyles[number - 1] : nullptr;
}

}  // namespace zandor::StitchLines
