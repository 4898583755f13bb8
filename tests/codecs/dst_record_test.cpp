#include "codecs/dst_record.h"

#include <gtest/gtest.h>

namespace zandor::codecs {
namespace {

TEST(DstRecord, HasTheBitsThatMachinesRead) {
    const struct {
        DstKind kind;
        int dx;
        int dy;
        DstRecord record;
    } cases[] = {
        {DstKind::Stitch, 1, 0, {0x01, 0x00, 0x03}},       {DstKind::Stitch, 0, 1, {0x80, 0x00, 0x03}},
        {DstKind::Stitch, 121, -121, {0x55, 0x55, 0x17}},  {DstKind::Stitch, -50, 20, {0x51, 0xA5, 0x0B}},
        {DstKind::Stitch, 122, 0, {0x00, 0x00, 0x03}},     {DstKind::Jump, 10, -3, {0x05, 0x40, 0x83}},
        {DstKind::ColourChange, 5, 5, {0x66, 0x42, 0xC3}}, {DstKind::Special, 40, 40, {0x00, 0x00, 0x43}},
    };
    for (const auto& [kind, dx, dy, record] : cases)
        EXPECT_EQ(EncodeDstRecord(kind, dx, dy), record) << dx << ", " << dy;
}

TEST(DstRecord, GivesEveryMoveBack) {
    for (std::int16_t dx = -kDstLongestMove; dx <= kDstLongestMove; ++dx) {
        for (std::int16_t dy = -kDstLongestMove; dy <= kDstLongestMove; ++dy) {
            const auto [first, second, third] = EncodeDstRecord(DstKind::Jump, dx, dy);
            ASSERT_EQ(DecodeDstRecord(first, second, third), (DstMove{dx, dy}));
            ASSERT_EQ(dstKind(third), DstKind::Jump);
        }
    }
}

}  // namespace
}  // namespace zandor::codecs
