#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 inside the suite, and Windows-1252 ("ANSI") in the files that it shares.
namespace zandor::platform {

char32_t characterOfAnsi(unsigned char byte);

/// '?' for a character that the code page lacks.
unsigned char ansiOfCharacter(char32_t character);

std::string ansiToUtf8(std::string_view ansi);
std::string utf8ToAnsi(std::string_view utf8);

// These three know the ASCII letters only, which is enough for extensions, tags and keys.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

/// Without the blanks and control characters at both ends.
std::string_view trimmed(std::string_view text);

}  // namespace zandor::platform
