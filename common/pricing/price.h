#pragma once

#include <cstddef>
#include <optional>
#include <span>

// What a design costs, and whether it fits. Prices are in reais and are not rounded here.
namespace zandor {

/// In tenths of a millimetre.
struct DesignSize {
    double width = 0;
    double height = 0;
};

struct Hoop {
    int widthMm = 0;
    int heightMm = 0;
    double minimumStitches = 0;  ///< a design with fewer is charged for this many
};

struct PriceRow {
    double perThousandStitches = 0;
    double perColourBlock = 0;
    double perNeedleStop = 0;
};

/// What the price of a design depends on.
struct Workload {
    int blocks = 0;
    int stops = 0;
    int stitches = 0;
    DesignSize size;
};

struct Quotation {
    double price;
    std::size_t hoop;  ///< the index of the hoop that set the price
};

/// The price of the stitches alone; nothing for a design that has none, or that the hoop takes
/// neither upright nor turned.
std::optional<double> HoopPrice(const PriceRow& prices, const Hoop& hoop, int Stitches, DesignSize size);

/// The whole price in the first hoop that takes the design.
std::optional<Quotation> quotePrice(const PriceRow& prices, std::span<const Hoop> hoops,
                                    const Workload& work);

/// The folder filter. Sizes are in tenths of a millimetre; a `MaxBlocks` of 0 or less sets no limit.
bool FitsLimits(bool Rotate, int Blocks, int MaxBlocks, double Width, double Height, double LimitWidth,
                double LimitHeight);

}  // namespace zandor
