#include <gtest/gtest.h>

#include "common/pricing/needles.h"
#include "common/pricing/price.h"

namespace zandor {
namespace {

constexpr PriceRow kPrices{.perThousandStitches = 2.00, .perColourBlock = 0.50, .perNeedleStop = 1.25};

TEST(Price, ChargesTheHoopsMinimumOrMoreAndTheSurcharges) {
    const Hoop hoops[] = {{100, 100, 8'000}};
    const struct {
        PriceRow prices;
        int blocks, stops, stitches;
        double reais;
    } cases[] = {
        {kPrices, 1, 0, 5'000, 16.00},     {kPrices, 1, 0, 8'000, 16.00}, {kPrices, 1, 0, 9'500, 19.00},
        {kPrices, 2, 0, 9'000, 19.00},     {kPrices, 3, 0, 9'000, 19.50}, {kPrices, 8, 2, 9'000, 24.50},
        {{2, -1, -1}, 8, 2, 9'000, 18.00},  // a negative surcharge is no discount
    };
    for (const auto& [prices, blocks, stops, stitches, reais] : cases) {
        EXPECT_DOUBLE_EQ(quotePrice(prices, hoops, {blocks, stops, stitches, {500, 500}}).value().price,
                         reais)
            << blocks << " blocks, " << stitches << " stitches";
    }
    EXPECT_FALSE(quotePrice(kPrices, hoops, {3, 1, 0, {500, 500}}));
}

TEST(Price, TakesTheFirstHoopThatFitsUprightOrTurned) {
    const Hoop hoops[] = {{20, 10, 0}, {100, 200, 0}, {30, 30, 0}};
    const struct {
        DesignSize size;
        int hoop;
    } cases[] = {{{200, 100}, 0}, {{100, 200}, 0}, {{101, 200}, 1}, {{2000, 1000}, 1}, {{1001, 1001}, -1}};
    for (const auto& [size, hoop] : cases) {
        const auto quotation = quotePrice(kPrices, hoops, {1, 0, 1'000, size});
        EXPECT_EQ(quotation ? static_cast<int>(quotation->hoop) : -1, hoop)
            << size.width << " x " << size.height;
    }
    EXPECT_FALSE(quotePrice(kPrices, {}, {1, 0, 1'000, {1, 1}}));
}

TEST(FolderLimits, TurnOnlyWhenAskedAndCountBlocksOnlyUnderALimit) {
    EXPECT_TRUE(FitsLimits(false, 5, 5, 100, 200, 100, 200));
    EXPECT_FALSE(FitsLimits(false, 5, 5, 200, 100, 100, 200));
    EXPECT_TRUE(FitsLimits(true, 5, 5, 200, 100, 100, 200));
    EXPECT_FALSE(FitsLimits(true, 5, 5, 201, 100, 100, 200));
    EXPECT_FALSE(FitsLimits(true, 6, 5, 100, 200, 100, 200));
    EXPECT_TRUE(FitsLimits(false, 99, 0, 100, 200, 100, 200));
}

TEST(Needles, AStopEmptiesTheWholeMachine) {
    const struct {
        TextList colours, needles;
        int stops;
    } cases[] = {
        {{}, {}, 0},
        {{"A", "B", "A", "B"}, {"1", "2", "1", "2"}, 0},
        {{"A", "B", "C", "D", "A", "E", "A"}, {"1", "2", "3", "4", "1", "Parada 1", "1", "2"}, 1},
        {{"", "A", "B"}, {"1", "1", "2"}, 0},
    };
    TextList assigned{"left over"};
    for (const auto& [colours, needles, stops] : cases) {
        EXPECT_EQ(AssignNeedles4(assigned, colours), stops);
        EXPECT_EQ(assigned, needles);
    }
}

TEST(Needles, OnlyMachinesOfFourSixAndTenNeedlesStop) {
    TextList colours;
    for (int i = 0; i < 13; ++i)
        colours.push_back(std::to_string(i));
    for (const auto& [needles, stops] : {std::pair{1, 0}, {4, 3}, {5, 0}, {6, 2}, {10, 1}, {12, 0}})
        EXPECT_EQ(needleStops(needles, colours), stops) << needles;
}

}  // namespace
}  // namespace zandor
