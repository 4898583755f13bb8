#pragma once

#include <functional>

#include <QString>

namespace zandor {

/// What to do about a statement whose connection broke.
enum class RetryMode { Raise, Reconnect, ReconnectExecute };

/// A connection to a MySQL server. The driver is loaded only when it is opened. Failures throw DatabaseError.
class RemoteConnection {
public:
    RemoteConnection();
    RemoteConnection(const RemoteConnection&) = delete;
    RemoteConnection& operator=(const RemoteConnection&) = delete;
    ~RemoteConnection();

    void open();
    void close();
    bool isOpen() const;

    void execute(const QString& statement);

    QString server;
    QString database;
    QString userName;
    QString password;
    std::function<RetryMode()> onConnectionLost;

private:
    QString name_;
};

/// The maker's database, as the section [remote] of "installation.ini" names it. The programs hold
/// the module and leave it closed.
class TDM {
public:
    TDM();

    static RetryMode MyCConnectionLost() { return RetryMode::ReconnectExecute; }

    RemoteConnection MyC;
};

}  // namespace zandor
