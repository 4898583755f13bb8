#pragma once

#include <functional>

#include <QString>
#include <QVariant>

namespace zandor {

class DataSet;

/// One value a field; an invalid QVariant is a field without a value.
using Row = QVariantList;

enum class FieldType { Text, Int16, Int32, Double, Blob };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  ///< of a text, in characters
    bool required = false;
    QString label;  ///< the name serves where there is none
    /// Set for a field that is not stored, but worked out from the rest of its row.
    std::function<QVariant(const Row&)> lookup;

    QString title() const { return label.isEmpty() ? name : label; }
    bool isNumber() const { return type != FieldType::Text && type != FieldType::Blob; }

    /// As the user reads and edits it: a double with the decimal comma and two decimals.
    QString displayText(const QVariant& value) const;

    /// `value`, which may be text as the user typed it, in the form that is stored: a number, or a
    /// text in the ANSI code page. Throws DatabaseError when the field does not take it.
    QVariant storable(const QVariant& value) const;
};

/// A field of a data set's current row, whichever that is when it is read. Without a row it reads as
/// empty or 0.
class Field {
public:
    Field(DataSet& dataSet, int column) : dataSet_(&dataSet), column_(column) {}

    DataSet& dataSet() const { return *dataSet_; }
    int column() const { return column_; }
    const FieldDef& definition() const;

    QVariant value() const;
    bool isNull() const { return value().isNull(); }
    QString text() const { return definition().displayText(value()); }
    // While the row is being edited, a number is what was typed, as the post would store it.
    int integer() const { return storableValue().toInt(); }
    double number() const { return storableValue().toDouble(); }
    QByteArray bytes() const { return value().toByteArray(); }

    /// Only while the row is being edited. The value is checked when the row is posted.
    void set(const QVariant& value) const;

private:
    QVariant storableValue() const;

    DataSet* dataSet_;
    int column_;
};

}  // namespace zandor
