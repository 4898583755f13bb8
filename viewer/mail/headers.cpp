#include "viewer/mail/headers.h"

#include <algorithm>

#include <QRegularExpression>
#include <QUrl>

namespace zandor {
namespace {

constexpr char kFold[] = "\r\n ";
constexpr qsizetype kLongestPlainText = 900;  // servers refuse lines of more than 998 characters
constexpr qsizetype kBytesPerWord = 36;       // with the header's name, a line of at most 76

QString oneLine(QString text) {
    std::ranges::replace_if(
        text, [](QChar letter) { return letter.category() == QChar::Other_Control; }, QChar::Space);
    return text;
}

bool fitsBelow(const QString& text, char16_t limit) {
    return std::ranges::all_of(text, [limit](QChar letter) { return letter.unicode() < limit; });
}

/// Whether a line can go as it is. A reader would take "=?" for the start of an encoded word.
bool isPlain(const QString& line) {
    return fitsBelow(line, 0x80) && line.size() <= kLongestPlainText && !line.contains("=?");
}

std::string inQuotes(QString line) {
    return '"' + line.replace('\\', R"(\\)").replace('"', R"(\")").toStdString() + '"';
}

/// RFC 2047, in the message's character set where that has all the letters.
std::string encodedWords(const QString& line) {
    const bool latin = fitsBelow(line, 0x100);
    const QByteArray bytes = latin ? line.toLatin1() : line.toUtf8();
    const auto continuesLetter = [&](qsizetype at) {
        return !latin && at < bytes.size() && (bytes[at] & 0xC0) == 0x80;
    };

    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        end = start + kBytesPerWord;
        while (continuesLetter(end))
            --end;
        words << (latin ? "=?iso-8859-1?B?" : "=?utf-8?B?") + bytes.mid(start, end - start).toBase64() + "?=";
    }
    return words.join(kFold).toStdString();
}

/// Cuts at the commas, or semicolons, that are outside quotes.
QStringList entriesOf(const QString& list) {
    QStringList entries{QString()};
    bool quoted = false;
    bool escaped = false;
    for (const QChar letter : list) {
        if (!quoted && (letter == ',' || letter == ';'))
            entries << QString();
        else
            entries.last() += letter;
        quoted ^= letter == '"' && !escaped;
        escaped = letter == '\\' && !escaped;
    }
    return entries;
}

QString unquoted(const QString& name) {
    static const QRegularExpression quoting(R"re(\\(.)|")re");
    return QString(name).replace(quoting, R"(\1)").trimmed();
}

Mailbox parseMailbox(const QString& entry) {
    // A name with "@" or "<" outside quotes is an address whose comma was forgotten.
    static const QRegularExpression withName(R"re(^((?:"(?:[^"\\]|\\.)*+"|[^"<@])*+)<([^<>]*)>$)re");
    static const QRegularExpression address(R"(^([\w.!#$%&'*+/=?^`{|}~-]+)@([^\s@]+)$)");

    const auto named = withName.match(entry);
    const auto parts = address.match(named.hasMatch() ? named.captured(2).trimmed() : entry);
    const QByteArray domain = QUrl::toAce(parts.captured(2));
    if (domain.isEmpty())
        throw MailError("Endereço de e-mail inválido: " + entry.toStdString());
    return {unquoted(named.captured(1)), parts.captured(1).toStdString() + '@' + domain.toStdString()};
}

}  // namespace

std::vector<Mailbox> parseMailboxes(const QString& list) {
    std::vector<Mailbox> mailboxes;
    for (const QString& entry : entriesOf(oneLine(list))) {
        if (!entry.trimmed().isEmpty())
            mailboxes.push_back(parseMailbox(entry.trimmed()));
    }
    return mailboxes;
}

std::string mailboxesValue(const std::vector<Mailbox>& mailboxes) {
    std::string value;
    for (const auto& [name, address] : mailboxes) {
        if (!value.empty())
            value.append(",").append(kFold);
        const QString line = oneLine(name);
        if (line.isEmpty())
            value += address;
        else
            value += (isPlain(line) ? inQuotes(line) : encodedWords(line)) + " <" + address + '>';
    }
    return value;
}

std::string textValue(const QString& text) {
    const QString line = oneLine(text);
    return isPlain(line) ? line.toStdString() : encodedWords(line);
}

std::string parameter(const std::string& key, const QString& value) {
    const QString line = oneLine(value);
    if (isPlain(line))
        return key + '=' + inQuotes(line);
    return key + "*=utf-8''" + QUrl::toPercentEncoding(line).toStdString();  // RFC 2231
}

std::string attachmentType(const QString& fileName) {
    static const QRegularExpression extension(R"(\.(\w{1,3})[^.]*\z)");
    const QString subtype = extension.match(fileName).captured(1);
    return "application/" + (subtype.isEmpty() ? "octet-stream" : subtype.toStdString());
}

}  // namespace zandor
