#include "viewer/statistics/figures.h"

#include <QStringList>

#include "platform/desktop/regional.h"

namespace zandor {
namespace {

// Thread used for each unit of length sewn.
constexpr double kUpperThreadRate = 1.38;
constexpr double kBobbinThreadRate = 0.8;
/// Each stitch also takes the upper thread a millimetre down through the cloth and back, with some slack.
constexpr double kCentimetresPerStitch = 0.1 * 2 * 1.07;

constexpr double kTenthsPerCentimetre = 100;
constexpr double kMillimetresPerCentimetre = 10;

template <class Sums>
DesignFigures figuresFrom(const Sums& sums, double unitsPerCentimetre) {
    return {sums.Stitches, sums.Distance / unitsPerCentimetre, sums.DistanceEmb / unitsPerCentimetre,
            sums.DistanceJump / unitsPerCentimetre};
}

}  // namespace

ThreadUse DesignFigures::withTrimming() const {
    return {sewn * kUpperThreadRate + stitches * kCentimetresPerStitch, sewn * kBobbinThreadRate};
}

ThreadUse DesignFigures::withoutTrimming() const {
    const auto [upper, bobbin] = withTrimming();
    return {upper + jumped, bobbin + jumped};
}

DesignFigures figuresOf(const DesignSummary& summary) {
    return figuresFrom(summary, kTenthsPerCentimetre);
}

DesignFigures figuresOf(const TTSEPart& part) {
    return figuresFrom(part, kMillimetresPerCentimetre);
}

QString metresText(double centimetres) {
    return platform::formatTwoDecimals(centimetres / 100);
}

QString partsTable(std::span<const TTSEPart> parts) {
    QString table = "Ponto\tComp\tC Emb\tSalto\tLinha\tBobina\t";
    for (const TTSEPart& part : parts) {
        const DesignFigures figures = figuresOf(part);
        const auto [upper, bobbin] = figures.withTrimming();
        table += '\n' + QString::number(figures.stitches);
        for (const double length : {figures.distance, figures.sewn, figures.jumped, upper, bobbin})
            table += '\t' + metresText(length);
    }
    return table;
}

QString recordsTable(std::span<const TTSEData> records) {
    QStringList lines;
    for (const TTSEData& record : records) {
        lines += QString::asprintf("%2d\t%2d\t%2d\t%2d\t", record.cout, record.d_x, record.d_y,
                                   static_cast<int>(record.flags)) +
                 platform::formatTwoDecimals(record.Distancia);
    }
    return lines.join('\n');
}

}  // namespace zandor
