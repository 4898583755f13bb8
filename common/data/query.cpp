#include "common/data/query.h"

#include <algorithm>

namespace zandor {
namespace {

constexpr int kKey = 0;

}  // namespace

Query::Query(Connection& connection, const QString& name, QList<FieldDef> fields, QString select,
             Target target)
    : DataSet(name, std::move(fields)),
      connection_(connection),
      select_(std::move(select)),
      target_(std::move(target)) {}

void Query::setSelect(const QString& select, const QVariantList& values) {
    select_ = select;
    values_ = values;
}

QList<Row> Query::load() {
    // By name, so that the table's order of columns does not matter.
    QList<Row> rows = connection_.select(select_, values_, storedNames());
    for (Row& row : rows)
        row.resize(columnCount());
    return rows;
}

int Query::placeAfterReload(int row, const QList<Row>& reloaded) const {
    const QVariant key = value(row, kKey);
    const auto hasKey = [&key](const Row& other) { return other[kKey] == key; };
    // The query of all machines' hoops lists a hoop more than once.
    if (row < reloaded.size() && hasKey(reloaded[row]))
        return row;
    const auto same = std::ranges::find_if(reloaded, hasKey);
    return same == reloaded.end() ? row : static_cast<int>(same - reloaded.begin());
}

Row Query::storeNew(const Row& row) {
    const QStringList names = storedNames();
    Row stored = row.first(names.size());
    write([&] {
        if (stored[kKey].isNull() && !target_.generator.isEmpty())
            stored[kKey] =
                connection_.execute("SELECT GEN_ID(" + target_.generator + ", 1) FROM RDB$DATABASE")[0][0];
        connection_.execute(
            QString("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(target_.table, names.join(", "), QStringList(names.size(), "?").join(", ")),
            stored);
        stored = reread(stored[kKey]);
    });
    return stored;
}

Row Query::storeChanged(const Row& before, const Row& after) {
    // Only what was changed here is written, so that another program's changes to the other fields stay.
    const QStringList names = storedNames();
    QStringList assignments;
    QVariantList values;
    for (int column = 0; column < names.size(); ++column) {
        if (after[column] != before[column]) {
            assignments << names[column] + " = ?";
            values << after[column];
        }
    }
    Row stored;
    write([&] {
        lock(before[kKey]);
        if (!assignments.isEmpty())
            connection_.execute("UPDATE " + target_.table + " SET " + assignments.join(", ") + whereKey(),
                                values << before[kKey]);
        stored = reread(after[kKey]);
    });
    return stored;
}

void Query::erase(const Row& row) {
    write([&] { connection_.execute("DELETE FROM " + target_.table + whereKey(), {row[kKey]}); });
}

QStringList Query::storedNames() const {
    QStringList names;
    for (const FieldDef& definition : fields()) {
        if (!definition.lookup)
            names << definition.name;
    }
    return names;
}

QString Query::whereKey() const {
    return " WHERE " + fields()[kKey].name + " IS NOT DISTINCT FROM ?";
}

void Query::write(const std::function<void()>& statements) {
    if (target_.table.isEmpty())
        throw DatabaseError(objectName() + ": a consulta é somente para leitura.");
    connection_.transact(statements);
}

void Query::lock(const QVariant& key) {
    // Without "FOR UPDATE", after which Qt's driver would not fetch the row.
    if (connection_.execute("SELECT NULL FROM " + target_.table + whereKey() + " WITH LOCK", {key}).isEmpty())
        throw DatabaseError("O registro foi alterado ou excluído por outro programa.");
}

Row Query::reread(const QVariant& key) {
    Row row =
        connection_
            .execute("SELECT " + storedNames().join(", ") + " FROM " + target_.table + whereKey(), {key})
            .value(0);
    row.resize(columnCount());
    return row;
}

}  // namespace zandor
