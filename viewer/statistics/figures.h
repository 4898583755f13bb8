#pragma once

#include <span>

#include <QString>

#include "design/records.h"

namespace zandor {

/// Lengths in centimetres.
struct ThreadUse {
    double upper = 0;
    double bobbin = 0;
};

/// What a design or one of its blocks takes to sew. Lengths in centimetres.
struct DesignFigures {
    int stitches = 0;
    double distance = 0;
    double sewn = 0;
    double jumped = 0;

    ThreadUse withTrimming() const;
    /// Both threads are then carried along every jump.
    ThreadUse withoutTrimming() const;
};

DesignFigures figuresOf(const DesignSummary& summary);
DesignFigures figuresOf(const TTSEPart& part);

QString metresText(double centimetres);

/// A heading, then a line of tab-separated figures a colour block, with lengths in metres.
QString partsTable(std::span<const TTSEPart> parts);

/// A line a record: index, move, kind and length in millimetres.
QString recordsTable(std::span<const TTSEData> records);

}  // namespace zandor
