#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include <QString>

#include "common/net/connection.h"

namespace zandor {

struct SmtpAccount {
    QString host;  ///< with ":port" for another port than `port`
    int port = 0;
    bool secure = false;  ///< TLS from the first byte, and a login; else neither
    QString userName;
    QString password;
    ConnectionSettings connection;
};

struct Attachment {
    Path file;
    QString name;  ///< as the recipient sees it
};

/// An HTML message with one picture in it.
struct Letter {
    QString from;
    QString recipients;
    QString subject;
    std::string html;  ///< in ISO-8859-1; it refers to the picture by its name
    Attachment picture;
    std::vector<Attachment> attachments;
};

/// The ways in which a send is followed and ended from outside.
struct SendControl {
    std::stop_token holdBack;  ///< counts until the server has the whole message
    std::stop_token abandon;   ///< counts at any time, and leaves the outcome unknown
    std::function<void(std::int64_t sent, std::int64_t total)> progress;
};

enum class SendOutcome { Sent, HeldBack };

/// Throws MailError, FileError or NetworkError.
SendOutcome sendLetter(const SmtpAccount& account, const Letter& letter, const SendControl& control);

}  // namespace zandor
