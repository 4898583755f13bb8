#include "codecs/rgb_side_file.h"

namespace zandor::codecs {

std::vector<Rgb> decodeRgbSideFile(ByteView bytes) {
    std::vector<Rgb> colours(bytes.size() / sizeof(std::uint32_t));
    for (std::size_t block = 0; block < colours.size(); ++block)
        colours[block] =
            Rgb::fromValue(readLittleEndian<std::uint32_t>(bytes, block * sizeof(std::uint32_t)));
    return colours;
}

Bytes encodeRgbSideFile(std::span<const Rgb> colours) {
    Bytes bytes;
    for (const Rgb colour : colours)
        appendLittleEndian<std::uint32_t>(bytes, colour.value());
    return bytes;
}

}  // namespace zandor::codecs
