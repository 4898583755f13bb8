#include "design/readers.h"
#include "fuzz/design_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr zandor::Rgb kSideColours[] = {{237, 23, 31}, {1, 2, 3}};
    zandor::DesignRecords records;
    zandor::readDst(records, {data, size}, kSideColours);
    zandor::checkAndDraw(records, size);
    return 0;
}
