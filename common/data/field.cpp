#include "common/data/field.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/data/data_set.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"

namespace zandor {
namespace {

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

bool isBlank(const QVariant& value) {
    return value.isNull() || (isText(value) && value.toString().trimmed().isEmpty());
}

QString storableText(const FieldDef& field, const QString& text) {
    // Never a null text, which would be stored as no value at all.
    QString ansi = text.isEmpty() ? QString("") : fromAnsi(toAnsi(text));
    if (ansi.size() > field.size)
        throw DatabaseError(
            QString("O campo '%1' aceita no máximo %2 caracteres.").arg(field.title()).arg(field.size));
    return ansi;
}

std::optional<double> asNumber(const QVariant& value) {
    return isText(value) ? platform::parseDecimal(value.toString().trimmed()) : value.toDouble();
}

double numberIn(const FieldDef& field, const QVariant& value) {
    const auto number = asNumber(value);
    if (!number) {
        throw DatabaseError(
            QString("'%1' não é um número válido para o campo '%2'.\nUse a vírgula para as casas decimais.")
                .arg(value.toString(), field.title()));
    }
    return *number;
}

template <class Integer>
int integerIn(const FieldDef& field, const QVariant& value) {
    using Limits = std::numeric_limits<Integer>;
    const auto number = asNumber(value);
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max()) {
        throw DatabaseError(QString("'%1' não é um número inteiro válido para o campo '%2'.")
                                .arg(value.toString(), field.title()));
    }
    return static_cast<int>(*number);
}

}  // namespace

QString FieldDef::displayText(const QVariant& value) const {
    if (value.isNull() || type == FieldType::Blob)
        return {};
    return type == FieldType::Double && !isText(value) ? platform::formatTwoDecimals(value.toDouble())
                                                       : value.toString();
}

QVariant FieldDef::storable(const QVariant& value) const {
    if (required && isBlank(value))
        throw DatabaseError(QString("O campo '%1' deve ter um valor.").arg(title()));
    if (value.isNull() || (isNumber() && isBlank(value)))
        return {};
    switch (type) {
        case FieldType::Text:
            return storableText(*this, value.toString());
        case FieldType::Int16:
            return integerIn<std::int16_t>(*this, value);
        case FieldType::Int32:
            return integerIn<std::int32_t>(*this, value);
        case FieldType::Double:
            return numberIn(*this, value);
        case FieldType::Blob:
            break;
    }
    return value.toByteArray();
}

const FieldDef& Field::definition() const {
    return dataSet_->fields().at(column_);
}

QVariant Field::value() const {
    return dataSet_->value(dataSet_->currentRow(), column_);
}

QVariant Field::storableValue() const {
    return dataSet_->storableValue(dataSet_->currentRow(), column_);
}

void Field::set(const QVariant& value) const {
    dataSet_->setValue(column_, value);
}

}  // namespace zandor
