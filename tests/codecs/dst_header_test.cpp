#include "codecs/dst_header.h"

#include <gtest/gtest.h>

namespace zandor::codecs {
namespace {

TEST(DstHeader, HasItsLinesAndCentreOffsetsAmongSpaces) {
    const DstHeader header{.name = "Cora\xC3\xA7\xC3\xA3o\rde rosas",
                           .kind = dstHeaderKind("ROSA.DST"),
                           .recordCount = 1234,
                           .colourCount = 12,
                           .extents = {.minX = -80, .maxX = 121, .minY = -20, .maxY = 7},
                           .lastX = 10,
                           .lastY = -20};
    std::string expected =
        "LA:Cora__o_ DSC.TAJ\rST:   1234\rCO: 12\r+X:  121\r-X:   80\r+Y:    7\r-Y:   20\rAX:+   10\rAY:-   "
        "20\r";
    expected.resize(512, ' ');
    expected.replace(499, 4, std::string("\xEC\xFF\x06\x00", 4));  // -20.5 and 6.5, cut toward zero
    EXPECT_EQ(asText(encodeDstHeader(header)), expected);
}

TEST(DstHeader, TellsWhenANumberOutgrowsItsField) {
    EXPECT_TRUE(fitsDstHeader({.recordCount = 9'999'999, .colourCount = 999, .extents = {-99'999, 99'999}}));
    EXPECT_FALSE(fitsDstHeader({.recordCount = 10'000'000}));
    EXPECT_FALSE(fitsDstHeader({.colourCount = 1000}));
    EXPECT_FALSE(fitsDstHeader({.extents = {-100'000, 99'999}}));
    EXPECT_FALSE(fitsDstHeader({.extents = {.maxY = 70'000}}));  // its centre offset is over 16 bits
}

}  // namespace
}  // namespace zandor::codecs
