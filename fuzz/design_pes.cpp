#include "design/readers.h"
#include "fuzz/design_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zandor::DesignRecords records;
    zandor::readPes(records, {data, size});
    zandor::checkAndDraw(records, size);
    return 0;
}
