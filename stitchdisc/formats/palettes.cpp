#include "stitchdisc/formats/palettes.h"

#include <algorithm>
#include <cstdlib>

#include "codecs/janome_threads.h"

namespace zandor::stitchdisc {
namespace {

constexpr Rgb kPecThreads[] = {
    {14, 31, 124},   {10, 85, 163},   {0, 135, 119},   {75, 107, 175},  {237, 23, 31},   {209, 92, 0},
    {145, 54, 151},  {228, 154, 203}, {145, 95, 172},  {158, 214, 125}, {232, 169, 0},   {254, 186, 53},
    {255, 255, 0},   {112, 188, 31},  {186, 152, 0},   {168, 168, 168}, {125, 111, 0},   {255, 255, 179},
    {79, 85, 86},    {0, 0, 0},       {11, 61, 145},   {119, 1, 118},   {41, 49, 51},    {42, 19, 1},
    {246, 74, 138},  {178, 118, 36},  {252, 187, 196}, {254, 55, 15},   {240, 240, 240}, {106, 238, 138},
    {168, 221, 196}, {37, 132, 187},  {254, 179, 67},  {255, 240, 141}, {208, 166, 96},  {209, 84, 0},
    {102, 186, 73},  {19, 74, 70},    {135, 135, 135}, {216, 204, 198}, {67, 86, 7},     {254, 227, 197},
    {249, 147, 188}, {0, 56, 34},     {178, 175, 212}, {104, 106, 176}, {239, 227, 185}, {247, 56, 102},
    {181, 76, 100},  {19, 43, 26},    {199, 1, 85},    {254, 158, 50},  {168, 222, 235}, {0, 103, 62},
    {78, 41, 144},   {47, 126, 32},   {253, 217, 222}, {255, 217, 17},  {9, 91, 166},    {240, 249, 112},
    {227, 243, 91},  {255, 200, 100}, {255, 200, 150}, {255, 200, 200}, {220, 220, 220}, {0, 0, 170},
    {0, 0, 255},     {0, 85, 255},    {0, 170, 0},     {0, 170, 255},   {0, 255, 0},     {0, 255, 85},
    {0, 255, 170},   {0, 255, 255},   {85, 0, 0},      {85, 0, 255},    {85, 85, 255},   {85, 170, 170},
    {85, 170, 255},  {85, 255, 0},    {85, 255, 85},   {85, 255, 170},  {85, 255, 255},  {170, 0, 0},
    {170, 0, 170},   {170, 0, 255},   {170, 85, 255},  {170, 170, 255}, {170, 255, 0},   {255, 0, 85},
    {255, 0, 170},   {255, 0, 255},   {255, 85, 255},  {255, 170, 255},
};

constexpr Rgb kPcmThreads[] = {
    {0, 0, 0},     {0, 0, 128},     {0, 0, 255},     {0, 128, 128},   {0, 255, 255}, {128, 0, 128},
    {255, 0, 255}, {128, 0, 0},     {255, 0, 0},     {0, 128, 0},     {0, 255, 0},   {128, 128, 0},
    {255, 255, 0}, {128, 128, 128}, {192, 192, 192}, {255, 255, 255},
};

int distance(Rgb a, Rgb b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

}  // namespace

Rgb Palette::threadAt(int index) const {
    const bool known = index >= firstIndex && index - firstIndex < std::ssize(threads);
    return threads[(known ? index : standInIndex) - firstIndex];
}

std::vector<Rgb> Palette::threadsAt(ByteView entries, std::size_t entrySize) const {
    std::vector<Rgb> colours;
    for (std::size_t at = 0; at < entries.size(); at += entrySize)
        colours.push_back(threadAt(entries[at]));
    return colours;
}

std::uint8_t Palette::nearestIndex(Rgb colour) const {
    const auto nearest =
        std::ranges::min_element(threads, {}, [colour](Rgb thread) { return distance(thread, colour); });
    return static_cast<std::uint8_t>(firstIndex + (nearest - threads.begin()));
}

Palette BuildPecPalette() {
    return {.threads = kPecThreads, .firstIndex = 1, .standInIndex = 20};
}

Palette BuildPecMachinePalette() {
    constexpr std::size_t kDefinedThreads = 64;
    return {.threads = std::span(kPecThreads).first(kDefinedThreads), .firstIndex = 1, .standInIndex = 20};
}

Palette BuildJanomePalette() {
    return {.threads = codecs::janomeThreads(), .firstIndex = 1, .standInIndex = 1};
}

Palette BuildPcmPalette() {
    return {.threads = kPcmThreads, .firstIndex = 0, .standInIndex = 0};
}

}  // namespace zandor::stitchdisc
