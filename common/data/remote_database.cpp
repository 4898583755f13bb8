#include "common/data/remote_database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "common/data/database_error.h"
#include "platform/ini_file.h"

namespace zandor {
namespace {

/// The client's "server has gone away" and "lost connection during query".
bool isConnectionLost(const QSqlError& error) {
    return error.nativeErrorCode() == "2006" || error.nativeErrorCode() == "2013";
}

QSqlError run(const QString& connection, const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.exec(statement);
    return query.lastError();
}

}  // namespace

RemoteConnection::RemoteConnection() : name_(QUuid::createUuid().toString()) {}

RemoteConnection::~RemoteConnection() {
    close();
}

void RemoteConnection::open() {
    if (isOpen())
        return;
    // Without a host the client would try a server on this computer.
    if (server.isEmpty())
        throw DatabaseError("O servidor remoto não está configurado.");
    close();
    QSqlDatabase connection = QSqlDatabase::addDatabase("QMYSQL", name_);
    connection.setHostName(server);
    connection.setDatabaseName(database);
    connection.setConnectOptions("MYSQL_OPT_CONNECT_TIMEOUT=0");
    if (!connection.open(userName, password))
        throw DatabaseError(connection.lastError().text());
}

void RemoteConnection::close() {
    QSqlDatabase::removeDatabase(name_);
}

bool RemoteConnection::isOpen() const {
    return QSqlDatabase::database(name_, false).isOpen();
}

void RemoteConnection::execute(const QString& statement) {
    open();
    QSqlError error = run(name_, statement);
    const RetryMode retry =
        isConnectionLost(error) && onConnectionLost ? onConnectionLost() : RetryMode::Raise;
    if (retry != RetryMode::Raise) {
        close();
        open();
    }
    if (retry == RetryMode::ReconnectExecute)
        error = run(name_, statement);
    if (error.isValid())
        throw DatabaseError(error.text());
}

TDM::TDM() {
    const platform::IniFile settings = platform::installationSettings();
    const auto setting = [&settings](std::string_view key) {
        return QString::fromStdString(settings.text("remote", key));
    };
    MyC.server = setting("server");
    MyC.database = setting("database");
    MyC.userName = setting("user");
    MyC.password = setting("password");
    MyC.onConnectionLost = MyCConnectionLost;
}

}  // namespace zandor
