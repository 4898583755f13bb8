// The converter's speed against the bare loop, and its memory against the size of the design.

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/support.h"
#include "stitchdisc/convert/conversion.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"

using namespace zandor;

namespace {

Path designWith(int stitches) {
    const test::DesignShape shape{.stitches = stitches, .blocks = 8, .width = 1200, .height = 1600};
    return test::writeFile(std::to_string(stitches) + ".dst", test::designOf(shape).dst());
}

void convert(const Path& source, const std::string& extension) {
    const int code = stitchdisc::ConvertDesign(source, test::home() / ("out." + extension), {}).code;
    if (code != 0) {
        std::fprintf(stderr, "%s to %s: result %d\n", source.c_str(), extension.c_str(), code);
        std::exit(EXIT_FAILURE);
    }
}

/// How far the process grows, at its peak, while it converts the design into formats of each kind.
double peakGrowthMegabytes(const Path& source) {
    malloc_trim(0);                                 // or the conversion would reuse freed pages unseen
    std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak so far
    const double before = bench::peakMegabytes();
    for (const char* extension : {"dsb", "exp", "jef", "xxx", "pes"})
        convert(source, extension);
    return bench::peakMegabytes() - before;
}

}  // namespace

int main() {
    const test::FreshHome home;
    bench::Report report;

    const Path million = designWith(1'000'000);
    const double bareLoop = bench::bareLoopSeconds({&million, 1});
    for (const auto& [extension, limit] : {std::pair{"EXP", 20}, {"JEF", 20}, {"PES", 40}}) {
        const std::string name = extension;
        report.ratio("ConvertDesign: 1,000,000 stitches from DST to " + name + " / bare loop",
                     bench::secondsOf([&] { convert(million, name); }), bareLoop, limit);
    }

    const double small = peakGrowthMegabytes(designWith(50'000));
    const double large = peakGrowthMegabytes(designWith(5'000'000));
    report.amount("ConvertDesign: peak memory at 5,000,000 stitches over 50,000", large - small, 2, "MB");
    return report.exitCode();
}
