#include "tests/support/locations.h"

namespace zandor::test {

Path sourceFile(const Path& name) {
    return Path(ZANDOR_SOURCE_DIR) / name;
}

Path builtFile(const Path& name) {
    return Path(ZANDOR_BINARY_DIR) / "bin" / name;
}

}  // namespace zandor::test
