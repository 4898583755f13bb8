#include "viewer/model/design_facts.h"

#include <set>

namespace zandor {

int DesignFacts::Cor() const {
    std::set<Rgb> colours;
    for (const Block& block : blocks)
        colours.insert(block.colour);
    return static_cast<int>(colours.size());
}

}  // namespace zandor
