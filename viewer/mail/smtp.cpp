#include "viewer/mail/smtp.h"

#include <QDateTime>
#include <QUrl>
#include <QUuid>

#include "common/data/mail_port.h"
#include "common/net/curl_handle.h"
#include "viewer/mail/headers.h"

namespace zandor {
namespace {

std::string urlOf(const SmtpAccount& account) {
    const QString host = account.host.trimmed();
    if (host.isEmpty())
        throw MailError("Nenhum servidor de e-mail está configurado.");

    QUrl url;
    url.setScheme(account.secure ? "smtps" : "smtp");
    url.setAuthority(host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || host.contains('@'))
        throw MailError("Servidor de e-mail inválido: " + host.toStdString());
    if (url.port() < 0 && !isPossibleMailPort(account.port))
        throw MailError(invalidMailPortMessage(account.port).toStdString());
    url.setPort(url.port(account.port));
    return url.toEncoded().toStdString();
}

std::string newMessageId(const std::string& sender) {
    return '<' + QUuid::createUuid().toString(QUuid::Id128).toStdString() + sender.substr(sender.find('@')) +
           '>';
}

/// Building a body fails only for want of memory, and then a message with a part missing must not go.
void require(CURLcode result) {
    if (result != CURLE_OK) {
        const std::string message = "Não foi possível montar a mensagem.";
        logFailureDetail(message, curl_easy_strerror(result));
        throw MailError(message);
    }
}

curl_mimepart* addPart(curl_mime* parent, const std::string& type) {
    curl_mimepart* part = curl_mime_addpart(parent);
    require(curl_mime_type(part, type.c_str()));
    return part;
}

// Always in base64: only then does libcurl know the message's size, and so when all of it has gone.
void fill(curl_mimepart* part, ByteView content) {
    const std::string text(content.begin(), content.end());
    require(curl_mime_data(part, text.data(), text.size()));
    require(curl_mime_encoder(part, "base64"));
}

void addFile(curl_mime* parent, const Attachment& file, const std::string& type,
             const std::string& disposition, const std::string& contentId = {}) {
    curl_mimepart* part = addPart(parent, type + "; " + parameter("name", file.name));
    fill(part, platform::readFile(file.file));

    const std::string naming =
        "Content-Disposition: " + disposition + "; " + parameter("filename", file.name);
    curl_slist* headers = curl_slist_append(nullptr, naming.c_str());
    if (!contentId.empty())
        headers = curl_slist_append(headers, ("Content-ID: <" + contentId + '>').c_str());
    require(curl_mime_headers(part, headers, 1));
}

/// One message on its way to the server.
class Submission : public CurlHandle {
public:
    explicit Submission(const SmtpAccount& account) : CurlHandle(urlOf(account), account.connection) {
        set(CURLOPT_FORBID_REUSE, 1L);  // so that the farewell, too, is timed and can be stopped
        if (account.secure) {
            set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
            set(CURLOPT_USERNAME, qUtf8Printable(account.userName));
            set(CURLOPT_PASSWORD, qUtf8Printable(account.password));
        }
    }

    void address(const Letter& letter) {
        const std::vector<Mailbox> senders = parseMailboxes(letter.from);
        if (senders.size() != 1)
            throw MailError("Configure o endereço de e-mail do remetente.");
        const std::vector<Mailbox> recipients = parseMailboxes(letter.recipients);
        if (recipients.empty())
            throw MailError("Nenhum destinatário foi informado.");

        std::vector<std::string> addresses;
        addresses.reserve(recipients.size());
        for (const Mailbox& recipient : recipients)
            addresses.push_back(recipient.address);
        const std::string& sender = senders.front().address;
        set(CURLOPT_MAIL_FROM, sender.c_str());
        setList(CURLOPT_MAIL_RCPT, addresses);
        setList(CURLOPT_HTTPHEADER,
                {"From: " + mailboxesValue(senders), "To: " + mailboxesValue(recipients),
                 "Subject: " + textValue(letter.subject),
                 "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString(),
                 "Message-ID: " + newMessageId(sender), "Content-Type: multipart/alternative"});
    }

    void enclose(const Letter& letter) {
        curl_mime* body = newMimeBody();
        fill(addPart(body, "text/plain; charset=iso-8859-1"), {});

        curl_mimepart* container = addPart(body, R"(multipart/related; type="text/html")");
        curl_mime* related = curl_mime_init(easy());
        require(curl_mime_subparts(container, related));
        fill(addPart(related, "text/html; charset=iso-8859-1"), asBytes(letter.html));
        addFile(related, letter.picture, "image/jpeg", "inline", letter.picture.name.toStdString());

        for (const Attachment& attachment : letter.attachments)
            addFile(body, attachment, attachmentType(attachment.name), "attachment");
    }
};

}  // namespace

SendOutcome sendLetter(const SmtpAccount& account, const Letter& letter, const SendControl& control) {
    Submission submission(account);
    submission.address(letter);
    submission.enclose(letter);

    bool heldBack = false;
    std::int64_t reported = -1;
    try {
        submission.perform(control.abandon, [&](std::int64_t sent, std::int64_t total) {
            if (total > 0 && std::exchange(reported, sent) != sent)
                control.progress(sent, total);
            // Once the server has it all, only its answer can tell whether the message went.
            const bool handedOver = total > 0 && sent >= total;
            heldBack = control.holdBack.stop_requested() && !handedOver;
            return !heldBack;
        });
    } catch (const NetworkError&) {
        if (heldBack)
            return SendOutcome::HeldBack;
        throw;
    }
    return SendOutcome::Sent;
}

}  // namespace zandor
