#include "common/pricing/price.h"

#include <algorithm>

namespace zandor {
namespace {

constexpr double kTenthsPerMm = 10;
constexpr double kStitchesPerUnitPrice = 1000;

bool fitsUpright(DesignSize size, DesignSize room) {
    return size.width <= room.width && size.height <= room.height;
}

bool fitsEitherWay(DesignSize size, DesignSize room) {
    return fitsUpright(size, room) || fitsUpright({size.height, size.width}, room);
}

double surcharges(const PriceRow& prices, const Workload& work) {
    double sum = 0;
    // A design of one colour needs no change; in any other the first block counts too.
    if (prices.perColourBlock > 0 && work.blocks > 1)
        sum += prices.perColourBlock * work.blocks;
    if (prices.perNeedleStop > 0 && work.stops > 0)
        sum += prices.perNeedleStop * work.stops;
    return sum;
}

}  // namespace

std::optional<double> HoopPrice(const PriceRow& prices, const Hoop& hoop, int Stitches, DesignSize size) {
    if (Stitches <= 0 || !fitsEitherWay(size, {hoop.widthMm * kTenthsPerMm, hoop.heightMm * kTenthsPerMm}))
        return std::nullopt;
    return prices.perThousandStitches *
           (std::max<double>(Stitches, hoop.minimumStitches) / kStitchesPerUnitPrice);
}

std::optional<Quotation> quotePrice(const PriceRow& prices, std::span<const Hoop> hoops,
                                    const Workload& work) {
    for (std::size_t i = 0; i < hoops.size(); ++i) {
        if (const auto price = HoopPrice(prices, hoops[i], work.stitches, work.size))
            return Quotation{*price + surcharges(prices, work), i};
    }
    return std::nullopt;
}

bool FitsLimits(bool Rotate, int Blocks, int MaxBlocks, double Width, double Height, double LimitWidth,
                double LimitHeight) {
    const auto fits = Rotate ? fitsEitherWay : fitsUpright;
    return fits({Width, Height}, {LimitWidth, LimitHeight}) && (MaxBlocks <= 0 || Blocks <= MaxBlocks);
}

}  // namespace zandor
