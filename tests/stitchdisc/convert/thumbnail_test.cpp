#include <gtest/gtest.h>

#include "stitchdisc/convert/conversion.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/locations.h"
#include "thumbnail/host/thumbnail_library.h"

namespace zandor {
namespace {

TEST(ConvertedDesign, HasItsSizeAndBlocksInTheThumbnailControl) {
    test::DesignBuilder design;
    for (const int size : {100, 200, 300}) {
        if (size > 100)
            design.changeColour();
        design.jumpTo(0, 0).stitchTo(0, 0).stitchTo(10, 0).stitchTo(size, 0).stitchTo(0, size).stitchTo(0, 0);
    }
    const Path source = test::writeFile("design.dst", design.dst());
    const ThumbnailLibrary library(test::builtFile("libtsembzd.so"));
    for (const char* name : {"a.pes", "a.jef", "a.exp", "a.dst"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(stitchdisc::ConvertDesign(source, test::home() / name, {}).code, 0);
        const DesignMeasure measure = library.measure(test::home() / name).value_or(DesignMeasure());
        EXPECT_EQ(measure.width, 300);
        EXPECT_EQ(measure.height, 300);
        EXPECT_EQ(measure.blocks, 3);
    }
}

}  // namespace
}  // namespace zandor
