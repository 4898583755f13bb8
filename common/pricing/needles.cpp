#include "common/pricing/needles.h"

#include <algorithm>

namespace zandor {
namespace {

int assignNeedles(std::size_t needleCount, TextList& needles, const TextList& colours) {
    needles.clear();
    TextList threaded(needleCount);  // a free needle holds the empty text
    int stops = 0;
    for (const std::string& colour : colours) {
        auto needle = std::ranges::find_if(
            threaded, [&colour](const std::string& held) { return held.empty() || held == colour; });
        if (needle == threaded.end()) {
            needles.push_back("Parada " + std::to_string(++stops));
            std::ranges::fill(threaded, std::string());
            needle = threaded.begin();
        }
        *needle = colour;
        needles.push_back(std::to_string(needle - threaded.begin() + 1));
    }
    return stops;
}

}  // namespace

int AssignNeedles4(TextList& Needles, const TextList& Colours) {
    return assignNeedles(4, Needles, Colours);
}

int AssignNeedles6(TextList& Needles, const TextList& Colours) {
    return assignNeedles(6, Needles, Colours);
}

int AssignNeedles10(TextList& Needles, const TextList& Colours) {
    return assignNeedles(10, Needles, Colours);
}

int needleStops(int needleCount, const TextList& colours) {
    TextList needles;
    switch (needleCount) {
        case 4:
            return AssignNeedles4(needles, colours);
        case 6:
            return AssignNeedles6(needles, colours);
        case 10:
            return AssignNeedles10(needles, colours);
        default:
            return 0;
    }
}

}  // namespace zandor
