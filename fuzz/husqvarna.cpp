// One source for the DST, HUS and SHV decoders; FORMAT is the extension of the one to try.

#include <cstdlib>

#include "stitchdisc/husqvarna/formats.h"
#include "tests/stitchdisc/husqvarna/needles.h"

namespace zandor::stitchdisc::husqvarna {
namespace {

// A small file can hold a huge design, and converting those would only slow the search.
constexpr std::size_t kMostStepsToConvert = 2000;

void requireRoundTrip(const Design& design, const Format& format) {
    try {
        if (needlesOf(format.decode(format.encode(design, "name"))) != needlesOf(design))
            std::abort();
    } catch (const Failure& failure) {
        if (failure.result() != Result::DoesNotFit)
            std::abort();
    }
}

void tryFile(ByteView file) {
    Design design;
    try {
        design = formatOf(FORMAT).decode(file);
    } catch (const Failure&) {
        return;
    }
    if (design.steps.size() > kMostStepsToConvert)
        return;
    for (const Format& format : kFormats)
        requireRoundTrip(design, format);
}

}  // namespace
}  // namespace zandor::stitchdisc::husqvarna

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zandor::stitchdisc::husqvarna::tryFile({data, size});
    return 0;
}
