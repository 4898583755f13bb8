#include "common/data/scramble.h"

#include "platform/ini_file.h"

namespace zandor {
namespace {

// A mask below 0x20 keeps a character within its run of 32 codes, so a printable one never becomes
// a NUL or one of the codes 0x80 to 0x9F, which the code page gives to other characters.
constexpr std::uint16_t kDefaultKey = 0x1B00;

std::uint8_t maskOf(std::uint16_t key) {
    return key >> 8;
}

std::uint16_t installationKey() {
    const auto key =
        static_cast<std::uint16_t>(platform::installationSettings().integer("database", "scramble_key", 0));
    return maskOf(key) != 0 ? key : kDefaultKey;
}

}  // namespace

QString ScrambleText(const QString& Text, std::uint16_t Key) {
    QString result = Text;
    if (const std::uint8_t mask = maskOf(Key); mask != 0) {
        for (QChar& unit : result)
            unit = QChar(unit.cell() ^ mask);
    }
    return result;
}

QString EncodeText(const QString& Text) {
    return ScrambleText(Text, installationKey());
}

QString DecodeText(const QString& Text) {
    return EncodeText(Text);
}

}  // namespace zandor
