// The converter's speed against the bare loop, and its memory against the size of the design.

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/support.h"
#include "stitchdisc/convert/conversion.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"

using namespace zandor;

namespace {

/// The folder of the timed conversions, and of the converter's working file, in memory. Saving flushes
/// the design to the medium, and a disk takes from a fraction of a millisecond to tens of them for that,
/// after all else that the machine is writing: it would be the larger part of the figure, and the noisier.
class MemoryFolder {
public:
    MemoryFolder() {
        if (const char* value = std::getenv("TMPDIR"))
            oldTemporary_ = value;
        setenv("TMPDIR", folder_.path().c_str(), 1);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    ~MemoryFolder() {
        if (oldTemporary_)
            setenv("TMPDIR", oldTemporary_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    const Path& path() const { return folder_.path(); }

private:
    platform::TemporaryFolder folder_{"/dev/shm"};  // the memory file system of every Linux
    std::optional<std::string> oldTemporary_;
};

Path designWith(const Path& folder, int stitches) {
    const test::DesignShape shape{.stitches = stitches, .blocks = 8, .width = 1200, .height = 1600};
    return test::writeFile(folder / (std::to_string(stitches) + ".dst"), test::designOf(shape).dst());
}

void convert(const Path& source, const std::string& extension) {
    const Path destination = source.parent_path() / ("out." + extension);
    const int code = stitchdisc::ConvertDesign(source, destination, {}).code;
    if (code != 0)
        throw std::runtime_error(source.string() + " to " + extension + ": result " + std::to_string(code));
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

void reportSpeed(bench::Report& report) {
    const MemoryFolder memory;
    const Path million = designWith(memory.path(), 1'000'000);
    const struct {
        std::string extension;
        int limit;
    } destinations[] = {{"EXP", 20}, {"JEF", 20}, {"PES", 40}};
    std::vector<std::function<void()>> conversions;
    for (const auto& destination : destinations)
        conversions.emplace_back([&million, &destination] { convert(million, destination.extension); });
    const std::vector<bench::Paired> figures = bench::pairedWithYardstick(conversions, [&million] {
        bench::runBareLoop({&million, 1});
    });
    for (std::size_t i = 0; i < std::size(destinations); ++i)
        report.ratio(
            "ConvertDesign: 1,000,000 stitches from DST to " + destinations[i].extension + " / bare loop",
            figures[i].seconds, figures[i].yardstickSeconds, destinations[i].limit);
}

void reportMemory(bench::Report& report) {
    const double small = peakGrowthMegabytes(designWith(test::home(), 50'000));
    const double large = peakGrowthMegabytes(designWith(test::home(), 5'000'000));
    report.amount("ConvertDesign: peak memory at 5,000,000 stitches over 50,000", large - small, 2, "MB");
}

}  // namespace

int main() {
    const test::FreshHome home;
    bench::Report report;
    // Caught, so that the folders go with their files: the one in memory would hold them until a restart.
    try {
        reportSpeed(report);
        reportMemory(report);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return report.exitCode();
}
