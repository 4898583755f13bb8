#include "platform/desktop/qt_text.h"

#include <algorithm>
#include <vector>

#include <QList>

#include "platform/text.h"

namespace zandor {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + a byte from 0x80 to 0xFF
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the well-formed UTF-8 sequence at `at`, or 0 where the byte there does not begin one.
/// Overlong forms, surrogates and code points above U+10FFFF are not well formed.
std::size_t sequenceAt(std::string_view bytes, std::size_t at, char32_t& character) {
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const unsigned char lead = byte(0);
    const std::size_t left = bytes.size() - at;
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && isContinuation(byte(1))) {
        character = ((lead & 0x1FU) << 6) | (byte(1) & 0x3FU);
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && isContinuation(byte(1)) && isContinuation(byte(2))) {
        character = ((lead & 0x0FU) << 12) | ((byte(1) & 0x3FU) << 6) | (byte(2) & 0x3FU);
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        return character >= 0x800 && !surrogate ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && isContinuation(byte(1)) && isContinuation(byte(2)) &&
        isContinuation(byte(3))) {
        character =
            ((lead & 0x07U) << 18) | ((byte(1) & 0x3FU) << 12) | ((byte(2) & 0x3FU) << 6) | (byte(3) & 0x3FU);
        return character >= 0x10000 && character <= 0x10FFFF ? 4 : 0;
    }
    return 0;
}

/// `undecodable` makes the text of a byte that does not decode.
template <typename Undecodable>
QString decode(std::string_view bytes, Undecodable undecodable) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t character = 0;
        if (const std::size_t length = sequenceAt(bytes, at, character); length > 0) {
            text += QString::fromUcs4(&character, 1);
            at += length;
        } else {
            text += QChar(undecodable(static_cast<unsigned char>(bytes[at])));
            ++at;
        }
    }
    return text;
}

void appendUtf8(std::string& bytes, char32_t character) {
    const QByteArray encoded = QString::fromUcs4(&character, 1).toUtf8();
    bytes.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

}  // namespace

Path toPath(const QString& text) {
    return toBytes(text);
}

QString toText(const Path& path) {
    return fromBytes(path.native());
}

std::string toBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        if (unit < 0x80) {
            bytes += static_cast<char>(unit);
        } else if (unit >= kFirstEscape && unit <= kLastEscape) {
            bytes += static_cast<char>(unit - kEscapeBase);
        } else if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, text[at + 1].unicode()));
            ++at;
        } else {
            appendUtf8(bytes, QChar::isSurrogate(unit) ? char32_t{kReplacement} : char32_t{unit});
        }
    }
    return bytes;
}

QString fromBytes(std::string_view bytes) {
    return decode(bytes, [](unsigned char byte) { return char16_t(kEscapeBase + byte); });
}

QString shownPath(const Path& path) {
    return decode(path.native(), [](unsigned char) { return kReplacement; });
}

QString shownText(const QString& text) {
    QString shown = text;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        const char16_t unit = shown[at].unicode();
        if (QChar::isHighSurrogate(unit) && at + 1 < shown.size() && shown[at + 1].isLowSurrogate())
            ++at;  // a pair, which may end in what would otherwise be an escape
        else if (unit >= kFirstEscape && unit <= kLastEscape)
            shown[at] = QChar(kReplacement);
    }
    return shown;
}

std::optional<Path> editedPath(const Path& name, const QString& edited) {
    // Where each unit of the shown text begins among the bytes; the second half of a pair begins nowhere.
    constexpr std::size_t kInsidePair = std::string_view::npos;
    const std::string_view bytes = name.native();
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t character = 0;
        const std::size_t length = std::max<std::size_t>(sequenceAt(bytes, at, character), 1);
        starts.push_back(at);
        if (length == 4)
            starts.push_back(kInsidePair);
        at += length;
    }
    starts.push_back(bytes.size());
    const QString shown = shownPath(name);

    // The edit is what lies between the longest start and the longest end that both texts share.
    const qsizetype most = std::min(shown.size(), edited.size());
    qsizetype head = 0;
    while (head < most && shown[head] == edited[head])
        ++head;
    qsizetype tail = 0;
    while (tail < most - head && shown[shown.size() - 1 - tail] == edited[edited.size() - 1 - tail])
        ++tail;
    while (starts[static_cast<std::size_t>(head)] == kInsidePair)
        --head;
    while (starts[static_cast<std::size_t>(shown.size() - tail)] == kInsidePair)
        --tail;

    const QString typed = edited.mid(head, edited.size() - head - tail);
    if (typed.contains(QChar(kReplacement)))
        return std::nullopt;
    const std::size_t keptHead = starts[static_cast<std::size_t>(head)];
    const std::size_t keptTail = starts[static_cast<std::size_t>(shown.size() - tail)];
    return std::string(bytes.substr(0, keptHead)) + toBytes(typed) + std::string(bytes.substr(keptTail));
}

bool isUtf8(const Path& path) {
    const std::string_view bytes = path.native();
    char32_t character = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequenceAt(bytes, at, character);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

Path nearestUtf8Folder(const Path& folder) {
    Path nearest = folder;
    while (!isUtf8(nearest) && nearest.has_relative_path())
        nearest = nearest.parent_path();
    return nearest;
}

QUrl fileAddress(const Path& path) {
    const QByteArray bytes = QByteArray::fromStdString(std::filesystem::absolute(path).native());
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

Path pathOfAddress(const QUrl& address) {
    if (!address.isLocalFile())
        return {};
    // The encoded form keeps each byte; the decoded one would lose those that are not UTF-8.
    const QByteArray encoded = address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority |
                                                 QUrl::RemoveQuery | QUrl::RemoveFragment);
    return QByteArray::fromPercentEncoding(encoded).toStdString();
}

QByteArray toAnsi(const QString& text) {
    QByteArray ansi;
    for (const char32_t character : text.toUcs4())
        ansi += static_cast<char>(platform::ansiOfCharacter(character));
    return ansi;
}

QString fromAnsi(QByteArrayView ansi) {
    QString text;
    for (const char byte : ansi)
        text += QChar(platform::characterOfAnsi(static_cast<unsigned char>(byte)));
    return text;
}

}  // namespace zandor
