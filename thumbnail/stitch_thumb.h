#pragma once

#include <optional>

#include <QColor>
#include <QImage>

#include "platform/files.h"
#include "thumbnail/design_measure.h"

// All that a program sees of the design-thumbnail control, which lives in "libtsembzd.so".
namespace zandor {

/// Reads one ".dst", ".pes", ".jef" or ".exp" design, tells its facts and draws it.
///
/// Instances are independent, and any thread may use one while no other does. They share a bounded
/// cache, so loading an unchanged file again costs no reading. An instance holds on to the stitches
/// of its design until the next load. With no design loaded, every fact is 0.
class _DStitchThumb {
public:
    /// The results of Load().
    static constexpr int kLoaded = 0;
    static constexpr int kUnreadable = 1;
    static constexpr int kNotADesign = 2;

    virtual ~_DStitchThumb() = default;

    /// Never throws. After a failure no design is loaded.
    virtual int Load(const Path& file) = 0;

    /// The needle penetrations of the design, or of the block that DrawNeedle chooses.
    virtual int Stitches() const = 0;
    /// The colour blocks, less one. A colour change that no stitch follows does not count.
    virtual int NeedleChanges() const = 0;
    /// Of the whole design, in tenths of a millimetre between the outermost needle positions.
    virtual int DesignWidth() const = 0;
    virtual int DesignHeight() const = 0;

    /// The block, from 1, whose colour Red(), Green() and Blue() give.
    virtual int ColourNumber() const = 0;
    virtual void SetColourNumber(int block) = 0;
    virtual int Red() const = 0;
    virtual int Green() const = 0;
    virtual int Blue() const = 0;

    /// The block, from 1, that is drawn alone, at its place in the design; 0 draws them all.
    virtual int DrawNeedle() const = 0;
    virtual void SetDrawNeedle(int block) = 0;

    /// White at first.
    virtual QColor BackColor() const = 0;
    virtual void SetBackColor(const QColor& colour) = 0;
    /// The margin, in pixels, between the design and the picture's edge or frame.
    virtual int BorderSize() const = 0;
    virtual void SetBorderSize(int pixels) = 0;
    /// 0: no frame. Otherwise a thin frame.
    virtual int BorderStyle() const = 0;
    virtual void SetBorderStyle(int style) = 0;
    /// 0: like thread, where the scale leaves room for it. Otherwise flat lines, the quickest.
    virtual int DrawMode() const = 0;
    virtual void SetDrawMode(int mode) = 0;

    /// The design, fitted and centred in an opaque image of exactly `pixels`; null for an empty
    /// size. `pixelRatio` scales the margin and the frame, and is the image's device pixel ratio.
    virtual QImage Picture(QSize pixels, qreal pixelRatio = 1) const = 0;

    /// Nothing where Load() would fail. It touches neither this instance nor the cache, so any
    /// number of threads may call it at once.
    virtual std::optional<DesignMeasure> measure(const Path& file) const = 0;
};

/// The library's one export. The caller deletes the new instance.
extern "C" Q_DECL_EXPORT _DStitchThumb* createStitchThumb();

}  // namespace zandor
