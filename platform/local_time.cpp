#include "platform/local_time.h"

namespace zandor::platform {

std::tm localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return fields;
}

}  // namespace zandor::platform
