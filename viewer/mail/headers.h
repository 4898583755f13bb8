#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <QString>

// Typed texts and file names as the values of mail headers. Whatever goes in, what comes out is plain
// ASCII that stays inside its own header.
namespace zandor {

/// A message that cannot be sent as it is. Its text is fit to show to the user.
class MailError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Mailbox {
    QString name;  ///< may be empty
    std::string address;
};

/// Reads a list such as `ana@example.com, "Silva, José" <jose@example.com>`. Throws MailError for an
/// entry that is no address.
std::vector<Mailbox> parseMailboxes(const QString& list);

/// For "To" and "From".
std::string mailboxesValue(const std::vector<Mailbox>& mailboxes);

/// For "Subject". Line breaks become blanks.
std::string textValue(const QString& text);

/// A parameter of "Content-Type" or "Content-Disposition": `name="flor.dst"`.
std::string parameter(const std::string& key, const QString& value);

/// "application/" and the first three characters of the name's extension.
std::string attachmentType(const QString& fileName);

}  // namespace zandor
