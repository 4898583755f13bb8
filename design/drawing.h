#pragma once

#include <vector>

#include <QImage>

#include "design/records.h"
#include "design/stitch_lines.h"

namespace zandor {

/// A design laid out on its picture. It keeps nothing of the records, which the next read replaces.
class Drawing {
public:
    Drawing() = default;
    explicit Drawing(const DesignRecords& records);

    /// In pixels; empty for a design without records.
    QSize size() const { return size_; }

    /// The picture, `zoom` times that size. A larger one is drawn anew, so it stays sharp.
    QImage DrawStitches(StitchLines::TStitchLineProc drawLine, double zoom = 1) const;

private:
    struct Segment {
        QLineF line;  ///< in tenths of a millimetre from the first record
        QRgb colour;  ///< transparent where the thread only travels
    };

    /// Fills `segments_`, and answers the bounds of every place that the needle passes.
    QRectF trace(const DesignRecords& records);

    std::vector<Segment> segments_;
    QSize size_{0, 0};
    QPointF origin_;    ///< the first record's place on the picture
    double scale_ = 0;  ///< pixels a tenth of a millimetre
};

}  // namespace zandor
