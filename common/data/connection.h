#pragma once

#include <functional>

#include <QStringList>

#include "common/data/field.h"
#include "platform/files.h"

class QSqlDatabase;

namespace zandor {

/// A connection to a database file through the embedded Firebird engine. Several programs may have
/// the file open; each statement sees all that they have committed. Failures throw DatabaseError.
class Connection {
public:
    Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    const Path& Database() const { return database_; }
    void SetDatabase(const Path& file) { database_ = file; }

    /// The folder with the client library and the rest of the engine.
    const Path& ClientLibrary() const { return engine_; }
    void SetClientLibrary(const Path& engineFolder) { engine_ = engineFolder; }

    /// Never creates the file. An open connection stays as it is.
    void open();
    void close();
    bool isOpen() const;

    /// Runs one statement, with a value for each "?", and answers its rows. Outside transact() it
    /// commits by itself.
    QList<Row> execute(const QString& statement, const QVariantList& values = {});
    /// The same for a query, with each row's values of the columns of those names, in that order,
    /// wherever the query has them. A column that it does not have is an error.
    QList<Row> select(const QString& statement, const QVariantList& values, const QStringList& columns);

    /// Commits all the statements of `work`, or none. It gives up on a row that another program keeps locked.
    void transact(const std::function<void()>& work);

    /// Without the system's own tables.
    QStringList tableNames();

private:
    QSqlDatabase opened() const;
    QList<Row> run(const QString& statement, const QVariantList& values, const QStringList* columns);

    QString name_;
    Path database_ = "TSZDDB.FDB";
    Path engine_;
};

/// Statements that are run and committed as one.
class Script {
public:
    explicit Script(Connection& connection) : connection_(connection) {}

    void execute();

    QStringList statements;

private:
    Connection& connection_;
};

}  // namespace zandor
