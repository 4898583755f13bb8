#include "tests/support/mail_server.h"

#include <algorithm>

#include <QJsonArray>

#include "platform/desktop/qt_text.h"
#include "tests/support/home.h"
#include "tests/support/json_lines.h"
#include "tests/support/locations.h"

namespace zandor::test {
namespace {

QStringList argumentsFor(const Path& folder, const std::optional<ServerIdentity>& identity) {
    QStringList arguments{toText(sourceFile("tests/support/mail_server.py")), toText(folder)};
    if (identity)
        arguments +=
            {toText(identity->certificate), toText(identity->key), MailServer::kUser, MailServer::kPassword};
    return arguments;
}

ReceivedMail mailIn(const QJsonObject& line) {
    ReceivedMail mail{.login = textIn(line["login"]),
                      .sender = textIn(line["sender"]),
                      .recipients = textsIn(line["recipients"]),
                      .headers = textMapIn(line["headers"]),
                      .raw = textIn(line["raw"])};
    for (const QJsonValue part : line["parts"].toArray()) {
        mail.parts.push_back({part["depth"].toInt(), textIn(part["type"]), textIn(part["charset"]),
                              textIn(part["disposition"]), textIn(part["fileName"]),
                              textIn(part["contentId"]), textsIn(part["headerNames"]),
                              base64In(part["content"])});
    }
    return mail;
}

}  // namespace

std::string ReceivedMail::html() const {
    const auto part = std::ranges::find(parts, "text/html", &Part::type);
    return part == parts.end() ? "" : QString::fromLatin1(QByteArrayView(part->content)).toStdString();
}

MailServer::MailServer(const std::optional<ServerIdentity>& identity)
    : secure_(identity.has_value()),
      process_("/usr/bin/python3", argumentsFor(folder_.path(), identity)),
      port_(process_.nextLine().toInt()) {
    writeFile(folder_.path() / "messages.jsonl", "");
}

QString MailServer::asSenderRow() const {
    return QString(
               "UPDATE CONFIG SET EMAIL_FROM = 'loja@example.com', EMAIL_HOST = '127.0.0.1:%1', EMAIL_SSL = "
               "%2")
        .arg(port_)
        .arg(secure_ ? 1 : 0);
}

void MailServer::holdAt(Step step) {
    platform::removeFile(folder_.path() / "held");
    writeFile(holdFile(step), "");
}

bool MailServer::isHolding() const {
    return platform::fileExists(folder_.path() / "held");
}

void MailServer::release() {
    for (const Step step : {Step::Recipient, Step::Receipt})
        platform::removeFile(holdFile(step));
}

std::vector<ReceivedMail> MailServer::messages() const {
    std::vector<ReceivedMail> messages;
    for (const QJsonObject& line : readJsonLines(folder_.path() / "messages.jsonl"))
        messages.push_back(mailIn(line));
    return messages;
}

Path MailServer::holdFile(Step step) const {
    return folder_.path() / (step == Step::Recipient ? "hold.recipient" : "hold.receipt");
}

}  // namespace zandor::test
