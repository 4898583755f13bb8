#pragma once

#include "common/data/connection.h"
#include "common/data/data_set.h"

namespace zandor {

/// A data set whose rows come from the database and go back there.
class Query : public DataSet {
public:
    /// Where changes are written. The first field is the table's key.
    struct Target {
        QString table;      ///< none for a query that is only read
        QString generator;  ///< numbers a new row that has no key
    };

    /// `select` gives the stored fields, which are found in it by their names; lookup fields stand
    /// after them.
    Query(Connection& connection, const QString& name, QList<FieldDef> fields, QString select,
          Target target = {});

    /// Takes effect at the next opening or refresh.
    void setSelect(const QString& select, const QVariantList& values);

protected:
    QList<Row> load() override;
    int placeAfterReload(int row, const QList<Row>& reloaded) const override;
    Row storeNew(const Row& row) override;
    Row storeChanged(const Row& before, const Row& after) override;
    void erase(const Row& row) override;

private:
    QStringList storedNames() const;
    QString whereKey() const;
    void write(const std::function<void()>& statements);
    void lock(const QVariant& key);
    Row reread(const QVariant& key);

    Connection& connection_;
    QString select_;
    QVariantList values_;
    Target target_;
};

}  // namespace zandor
