#include "stitchdisc/husqvarna/threads.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "stitchdisc/husqvarna/design.h"

namespace zandor::stitchdisc::husqvarna {
namespace {

constexpr std::uint8_t kDarkBrown = 27;
constexpr std::uint8_t kBrown = 11;

/// By HUS index. The files hold indexes only, so these are customary approximations.
constexpr std::array<Rgb, kColourCount> kHusThreads = {{
    {0, 0, 0},       {0, 0, 255},    {0, 255, 0},     {255, 0, 0},   {255, 0, 255},   {255, 255, 0},
    {132, 130, 132}, {0, 130, 255},  {0, 255, 132},   {255, 130, 0}, {255, 162, 181}, {198, 65, 0},
    {255, 255, 255}, {0, 0, 132},    {0, 130, 0},     {165, 0, 0},   {255, 121, 123}, {132, 0, 132},
    {255, 130, 255}, {198, 195, 0},  {255, 255, 165}, {66, 65, 66},  {198, 195, 198}, {231, 65, 0},
    {255, 174, 66},  {255, 89, 123}, {255, 211, 214}, {132, 32, 0},  {231, 97, 33},
}};

/// By HUS index, the SHV index of the colour of the same name and how an SHV design shows it. SHV has
/// no dark brown, and takes brown for it.
struct ShvColour {
    std::uint8_t index;
    Rgb thread;
};

constexpr std::array<ShvColour, kColourCount> kShvColours = {{
    {0, {0x00, 0x00, 0x00}},      {1, {0x00, 0x00, 0xFF}},  {2, {0x33, 0xCC, 0x66}},
    {3, {0xFF, 0x00, 0x00}},      {4, {0xFF, 0x00, 0xFF}},  {5, {0xFF, 0xFF, 0x00}},
    {6, {0x7F, 0x7F, 0x7F}},      {7, {0x33, 0x9A, 0xFF}},  {8, {0x00, 0xFF, 0x00}},
    {9, {0xFF, 0x7F, 0x00}},      {10, {0xFF, 0xA0, 0xB4}}, {11, {0x99, 0x4B, 0x00}},
    {12, {0xFF, 0xFF, 0xFF}},     {33, {0x00, 0x00, 0x7F}}, {34, {0x00, 0x7F, 0x00}},
    {35, {0x7F, 0x00, 0x00}},     {19, {0xFF, 0x7F, 0x7F}}, {36, {0x7F, 0x00, 0x7F}},
    {20, {0xFF, 0x7F, 0xFF}},     {37, {0xC8, 0xC8, 0x00}}, {21, {0xFF, 0xFF, 0x99}},
    {38, {0x3C, 0x3C, 0x3C}},     {22, {0xC0, 0xC0, 0xC0}}, {41, {0xE8, 0x3F, 0x00}},
    {25, {0xFF, 0xA5, 0x41}},     {42, {0xFF, 0x66, 0x7A}}, {26, {0xFF, 0xCC, 0xCC}},
    {kBrown, {0x99, 0x4B, 0x00}}, {27, {0xAF, 0x5A, 0x0A}},
}};

int distance(Rgb a, Rgb b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

std::uint8_t known(std::uint8_t index) {
    return index < kColourCount ? index : kBlack;
}

/// The HUS index whose thread by `threadOf` is nearest, of all but `lacking`.
std::uint8_t nearest(Rgb colour, Rgb (*threadOf)(std::uint8_t), std::optional<std::uint8_t> lacking = {}) {
    std::uint8_t best = kBlack;
    int bestDistance = INT32_MAX;
    for (std::uint8_t index = 0; index < kColourCount; ++index) {
        if (const int away = distance(colour, threadOf(index)); index != lacking && away < bestDistance) {
            best = index;
            bestDistance = away;
        }
    }
    return best;
}

}  // namespace

Rgb husThread(std::uint8_t index) {
    return kHusThreads[known(index)];
}

Rgb shvThread(std::uint8_t index) {
    return kShvColours[known(index)].thread;
}

std::uint8_t nearestHusThread(Rgb colour) {
    return nearest(colour, husThread);
}

std::uint8_t nearestShvThread(Rgb colour) {
    return nearest(colour, shvThread, kDarkBrown);
}

std::uint8_t shvIndexOf(std::uint8_t husIndex) {
    return kShvColours[known(husIndex)].index;
}

std::uint8_t husIndexOf(std::uint8_t shvIndex) {
    // Brown comes before dark brown, which shares its SHV index.
    const auto found = std::ranges::find(kShvColours, shvIndex, &ShvColour::index);
    return found == kShvColours.end() ? kBlack : static_cast<std::uint8_t>(found - kShvColours.begin());
}

}  // namespace zandor::stitchdisc::husqvarna
