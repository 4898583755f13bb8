#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/certificate_authority.h"
#include "tests/support/processes.h"

namespace zandor::test {

/// A message as a mail reader understands it: headers and contents are decoded.
struct ReceivedMail {
    struct Part {
        int depth = 0;     ///< 0 for the message itself
        std::string type;  ///< in lower case
        std::string charset;
        std::string disposition;
        std::string fileName;
        std::string contentId;
        std::vector<std::string> headerNames;
        std::string content;
    };

    std::string login;  ///< empty when the client gave none
    std::string sender;
    std::vector<std::string> recipients;  ///< whom the server was told to deliver to
    std::map<std::string, std::string> headers;
    std::vector<Part> parts;  ///< each before those that it holds
    std::string raw;          ///< as it came

    /// The first "text/html" part, read as ISO-8859-1 and given as UTF-8.
    std::string html() const;
};

/// A real SMTP server on loopback. It refuses the recipient "nobody@" of any domain.
class MailServer {
public:
    static constexpr const char* kUser = "loja";
    static constexpr const char* kPassword = "s3gr&do";

    enum class Step {
        Recipient,  ///< before it accepts one
        Receipt,    ///< with the whole message taken, before it says so
    };

    /// With an identity it speaks TLS from the first byte, and demands the login above.
    explicit MailServer(const std::optional<ServerIdentity>& identity = {});

    int port() const { return port_; }

    /// The statement that makes it the mail server of an installation, with loja@example.com as the
    /// sender. Its host is "127.0.0.1:port", which the built programs follow too. It sets no login.
    QString asSenderRow() const;

    /// Makes the server fall silent at that step, until release().
    void holdAt(Step step);
    bool isHolding() const;
    void release();

    std::vector<ReceivedMail> messages() const;

private:
    Path holdFile(Step step) const;

    platform::TemporaryFolder folder_;
    bool secure_;
    BackgroundProcess process_;
    int port_;
};

}  // namespace zandor::test
