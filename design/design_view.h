#pragma once

#include <utility>

#include <QWidget>

#include "design/drawing.h"
#include "design/records.h"

namespace zandor {

/// Shows one ".dst" or ".pes" design, drawn from its stitches and fitted to the widget.
class TtsEmb : public QWidget {
    Q_OBJECT

public:
    /// Reads its designs into `records`, which must outlive it.
    explicit TtsEmb(DesignRecords& records, QWidget* parent = nullptr);
    ~TtsEmb() override;

    const QString& FileName() const { return FFileName; }
    /// Reads and shows that design, unless the name is unchanged or names no file. A file that is
    /// no design leaves the view empty, and so does one that cannot be read, which throws FileError.
    void SetFileName(const QString& fileName);

    /// Reads the same file again, for when it or its colours have changed.
    void reload() { SetFileName(std::exchange(FFileName, {})); }

    /// The number of the stitch-line style, 1 to 6. Any other number keeps the style.
    int DrawQuality() const { return FDrawQuality; }
    void SetDrawQuality(int quality);

    /// Draws what the shared records hold now, reading the file again when they have been freed.
    void RedrawDesign();

    /// Turns the picture a quarter turn clockwise, until it is next redrawn.
    void Rotate90();

    /// The picture on a transparent ground, at `zoom` times its own size; null when there is none.
    QImage Bitmap(double zoom = 1) const;

    // The summary of the design shown, in tenths of a millimetre.
    TEmbType EType() const { return summary_.Kind; }
    int EColourNumber() const { return summary_.Colours; }
    int EStitches() const { return summary_.Stitches; }
    int EPX() const { return summary_.PX; }
    int EPY() const { return summary_.PY; }
    int ENX() const { return summary_.NX; }
    int ENY() const { return summary_.NY; }
    float EWidth() const { return summary_.Width; }
    float EHeight() const { return summary_.Height; }
    float EDistance() const { return summary_.Distance; }

    /// How far the last SetFileName() got: one of the stages below.
    int EDebug() const { return FEDebug; }

    enum Stage {
        Ignored = 0,
        ReadingDst = 100,
        ReadingPes = 200,
        NoDesign = 300,
        Redrawing = 302,
        Done = 303
    };

signals:
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showDrawing(Drawing drawing);
    void forgetShownPicture();

    DesignRecords& records_;
    QString FFileName;
    DesignSummary summary_ = {.Kind = eNone};
    Stage FEDebug = Ignored;
    int FDrawQuality = 3;
    StitchLines::TStitchLineProc FDrawLine = StitchLines::StitchLineThreadFade;
    Drawing drawing_;
    int quarterTurns_ = 0;
    QImage shown_;  ///< the picture as it was last fitted to the widget
    double shownZoom_ = 0;
};

}  // namespace zandor
