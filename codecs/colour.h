#pragma once

#include <compare>
#include <cstdint>

namespace zandor {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// From the form that the suite's files keep: red in the low byte, then green, then blue.
    static constexpr Rgb fromValue(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16)};
    }

    constexpr std::uint32_t value() const { return red | green << 8 | blue << 16; }

    friend constexpr auto operator<=>(const Rgb&, const Rgb&) = default;
};

constexpr int squaredDistance(Rgb a, Rgb b) {
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

}  // namespace zandor
