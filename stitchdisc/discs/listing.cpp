#include "stitchdisc/discs/listing.h"

#include <charconv>

#include "platform/text.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kNameWidth = 12;
constexpr int kHighestDesignNumber = 99;

std::string lineOf(const ListedDesign& design) {
    std::string line = leftAligned(design.name, kNameWidth) + (design.size.empty() ? "" : " " + design.size);
    // A NUL inside a line would shift the position of every later design.
    std::ranges::replace(line, '\0', ' ');
    return platform::ansiToUtf8(line);
}

}  // namespace

void Listing::publish(std::string_view format, std::vector<ListedDesign> designs, std::int32_t freeStitches) {
    require(!designs.empty(), DiscError::NoDesign);
    Format = format;
    FreeStitches = freeStitches;
    ListNames = std::move(designs);
    for (const ListedDesign& design : ListNames)
        Files += lineOf(design) + '\0';
}

const ListedDesign* Listing::at(DiscKind kind, int position) const {
    const bool isListed = kind == DiscType && position >= 1 && position <= std::ssize(ListNames);
    return isListed ? &ListNames[position - 1] : nullptr;
}

void Listing::markDeleted(int position, std::int32_t freeStitches) {
    ListNames[position - 1].name = "DELETED";
    FreeStitches = freeStitches;
}

std::string leftAligned(std::string_view text, std::size_t width) {
    std::string field(text);
    field.resize(width, ' ');
    return field;
}

std::string rightAligned(std::string_view text, std::size_t width) {
    return (std::string(width, ' ') += text).substr(text.size());
}

int leadingNumber(std::string_view text) {
    text = platform::trimmed(text);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

int freeDesignNumber(const std::set<int>& UsedNumbers) {
    int number = 1;
    while (UsedNumbers.contains(number))
        ++number;
    require(number <= kHighestDesignNumber, DiscError::NoFreeNumber);
    return number;
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace zandor::stitchdisc
