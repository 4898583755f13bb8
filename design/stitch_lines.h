#pragma once

#include <QImage>
#include <QRectF>

// The six ways of drawing a stitch. A client may call a style once with sdlStart to prepare an area,
// then with sdlLine for each stitch, and once with sdlFinish to work the area over.
namespace zandor::StitchLines {

enum TSDLState { sdlStart, sdlLine, sdlFinish };

struct Canvas {
    /// Transparent all over.
    explicit Canvas(QSize size, float lineWidth = 1);

    QImage bitmap;
    float lineWidth;  ///< in pixels, at least 1
};

/// For sdlLine, `R` runs from the stitch's start (its top left) to its end (its bottom right).
/// `C` is the thread's colour.
using TStitchLineProc = void (*)(Canvas& B, const QRectF& R, QRgb C, TSDLState AState);

void StitchLineBlack(Canvas& B, const QRectF& R, QRgb C, TSDLState AState);
void StitchLineColour(Canvas& B, const QRectF& R, QRgb C, TSDLState AState);

/// Thread that fades out where it enters the cloth and shines in the middle.
void StitchLineThreadFade(Canvas& B, const QRectF& R, QRgb C, TSDLState AState);

/// Thread with dark ends and a stronger shine.
void StitchLineThread(Canvas& B, const QRectF& R, QRgb C, TSDLState AState);

/// Faint light that adds up where stitches cross; sdlFinish turns it into colours from blue to red.
void StitchLineHeatMap(Canvas& B, const QRectF& R, QRgb C, TSDLState AState);
void StitchLineDensity(Canvas& B, const QRectF& R, QRgb C, TSDLState AState);

/// The styles above are numbered from 1; null for any other number.
TStitchLineProc styleNumbered(int number);

}  // namespace zandor::StitchLines
