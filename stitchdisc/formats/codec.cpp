#include "stitchdisc/formats/codec.h"

#include "codecs/rgb_side_file.h"
#include "stitchdisc/formats/colours.h"

namespace zandor::stitchdisc {

DesignHeader DesignHeader::spanning(const Extents& extents) {
    return {.width = extents.width(),
            .height = extents.height(),
            .reachX = std::max(extents.right, -extents.left),
            .reachY = std::max(extents.bottom, -extents.top)};
}

std::vector<Rgb> Decoder::colours(int count) const {
    return sideFileColours(count, 0);
}

std::vector<Rgb> Decoder::sideFileColours(int count, std::size_t unused) const {
    std::vector<Rgb> colours =
        codecs::decodeRgbSideFile(source_.sideFile(codecs::kRgbExtension).value_or(Bytes()));
    colours.erase(colours.begin(),
                  colours.begin() + static_cast<std::ptrdiff_t>(std::min(unused, colours.size())));
    if (std::ssize(colours) >= count) {
        colours.resize(count);
        return colours;
    }
    const std::vector<Rgb> standIns = threadsOf({}, count);
    colours.insert(colours.end(), standIns.begin(), standIns.end());
    return colours;
}

}  // namespace zandor::stitchdisc
