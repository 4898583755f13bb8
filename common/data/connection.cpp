#include "common/data/connection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include "common/data/database_error.h"
#include "common/data/engine.h"
#include "platform/desktop/qt_text.h"
#include "platform/ini_file.h"

namespace zandor {
namespace {

constexpr char kUserName[] = "SYSDBA";
constexpr int kPort = 3050;

// The engine's SQL codes for a lost race over a row, and for a wait that was broken off.
constexpr char kUpdateConflict[] = "-913";
constexpr char kCancelled[] = "cancelled";

DatabaseError failure(const QString& what, const QSqlError& error) {
    if (error.nativeErrorCode() == kUpdateConflict || error.databaseText().contains(kCancelled))
        return DatabaseError(
            "O registro está em uso por outro programa e não foi alterado. Tente novamente.");
    return DatabaseError(what + '\n' + error.text());
}

Row rowAt(const QSqlQuery& query, const QList<int>& positions) {
    Row row;
    for (const int column : positions)
        row << (query.isNull(column) ? QVariant() : query.value(column));
    return row;
}

/// Where the query has each of those columns; all of its own, in order, without names.
QList<int> positionsOf(const QSqlRecord& record, const QStringList* columns) {
    QList<int> positions;
    if (columns == nullptr) {
        for (int column = 0; column < record.count(); ++column)
            positions << column;
        return positions;
    }
    for (const QString& name : *columns) {
        const int position = record.indexOf(name);
        if (position < 0)
            throw DatabaseError(QString("O banco de dados não tem o campo '%1'.").arg(name));
        positions << position;
    }
    return positions;
}

}  // namespace

Connection::Connection() : name_(QUuid::createUuid().toString()) {}

Connection::~Connection() {
    close();
}

void Connection::open() {
    if (isOpen())
        return;
    const QString cannotOpen = "Não foi possível abrir o banco de dados " + shownPath(database_);
    if (!platform::fileExists(database_) || !engineIsComplete(engine_))
        throw DatabaseError(cannotOpen);
    selectEngine(engine_, database_);

    close();
    QSqlDatabase database = QSqlDatabase::addDatabase(kEngineDriver, name_);
    database.setDatabaseName(toText(database_));
    database.setPort(kPort);
    database.setUserName(kUserName);
    database.setPassword(
        QString::fromStdString(platform::installationSettings().text("database", "password")));
    if (!attach(database))
        throw failure(cannotOpen, database.lastError());
}

void Connection::close() {
    QSqlDatabase::removeDatabase(name_);
}

bool Connection::isOpen() const {
    return QSqlDatabase::database(name_, false).isOpen();
}

QList<Row> Connection::execute(const QString& statement, const QVariantList& values) {
    return run(statement, values, nullptr);
}

QList<Row> Connection::select(const QString& statement, const QVariantList& values,
                              const QStringList& columns) {
    return run(statement, values, &columns);
}

QList<Row> Connection::run(const QString& statement, const QVariantList& values, const QStringList* columns) {
    QSqlQuery query(opened());
    query.setForwardOnly(true);
    QList<Row> rows;
    if (query.prepare(statement)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec() && query.isSelect()) {
            const QList<int> positions = positionsOf(query.record(), columns);
            while (query.next())
                rows << rowAt(query, positions);
        }
    }
    if (query.lastError().isValid())
        throw failure("Erro no banco de dados.", query.lastError());
    return rows;
}

void Connection::transact(const std::function<void()>& work) {
    const QString cannotSave = "Não foi possível gravar no banco de dados.";
    QSqlDatabase database = opened();
    if (!database.transaction())
        throw failure(cannotSave, database.lastError());
    try {
        limitWaiting(*database.driver(), work);
        if (!database.commit())
            throw failure(cannotSave, database.lastError());
    } catch (...) {
        database.rollback();
        throw;
    }
}

QStringList Connection::tableNames() {
    return opened().tables(QSql::Tables);
}

QSqlDatabase Connection::opened() const {
    if (!isOpen())
        throw DatabaseError("O banco de dados não está aberto.");
    return QSqlDatabase::database(name_, false);
}

void Script::execute() {
    connection_.transact([this] {
        for (const QString& statement : std::as_const(statements))
            connection_.execute(statement);
    });
}

}  // namespace zandor
