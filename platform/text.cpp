#include "platform/text.h"

#include <algorithm>
#include <bit>

namespace zandor::platform {
namespace {

// Windows-1252 is Latin-1 but for these 32 codes. The five that it leaves open stand for themselves.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::u32string_view kSpecials = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecials.size() == 32);

constexpr bool isSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

void appendUtf8(std::string& text, char32_t character) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : 2;
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0};
    text += static_cast<char>(kLeadBits[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

/// A byte that starts no valid sequence is taken for an ANSI character, as in old file names.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    if (length < 2 || length > 4 || text.size() < length - 1 ||
        !std::ranges::all_of(text.substr(0, length - 1), continues))
        return characterOfAnsi(lead);

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1))
        character = character << 6 | (byte & 0x3F);
    text.remove_prefix(length - 1);
    return character;
}

constexpr char toUpper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

constexpr char toLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

char32_t characterOfAnsi(unsigned char byte) {
    return isSpecial(byte) ? kSpecials[byte - kFirstSpecial] : byte;
}

unsigned char ansiOfCharacter(char32_t character) {
    if (character <= 0xFF && !isSpecial(character))
        return static_cast<unsigned char>(character);
    const std::size_t index = kSpecials.find(character);
    return index == std::u32string_view::npos ? '?' : static_cast<unsigned char>(kFirstSpecial + index);
}

std::string ansiToUtf8(std::string_view ansi) {
    std::string utf8;
    for (const char byte : ansi)
        appendUtf8(utf8, characterOfAnsi(static_cast<unsigned char>(byte)));
    return utf8;
}

std::string utf8ToAnsi(std::string_view utf8) {
    std::string ansi;
    while (!utf8.empty())
        ansi += static_cast<char>(ansiOfCharacter(takeCharacter(utf8)));
    return ansi;
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), toUpper);
    return result;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), toLower);
    return result;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, toUpper, toUpper);
}

std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char letter) { return static_cast<unsigned char>(letter) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace zandor::platform
