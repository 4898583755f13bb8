#include "common/data/data_set.h"

#include <algorithm>

namespace zandor {

DataSet::DataSet(const QString& name, QList<FieldDef> fields) : fields_(std::move(fields)) {
    setObjectName(name);
}

Field DataSet::field(const QString& name) {
    for (int column = 0; column < fields_.size(); ++column) {
        if (fields_[column].name.compare(name, Qt::CaseInsensitive) == 0)
            return {*this, column};
    }
    throw DatabaseError(QString("%1: campo '%2' não encontrado.").arg(objectName(), name));
}

QVariant DataSet::value(int row, int column) const {
    if (row < 0 || row >= rows_.size())
        return {};
    const Row& values = isEditing() && row == current_ ? draft_ : rows_[row];
    const FieldDef& definition = fields_.at(column);
    return definition.lookup ? definition.lookup(values) : values.at(column);
}

QVariant DataSet::storableValue(int row, int column) const {
    const QVariant typed = value(row, column);
    if (!isEditing() || row != current_ || fields_.at(column).lookup)
        return typed;
    try {
        return fields_.at(column).storable(typed);
    } catch (const DatabaseError&) {
        return rows_[row].at(column);
    }
}

int DataSet::find(int column, const QVariant& wanted) const {
    for (int row = 0; row < rows_.size(); ++row) {
        if (value(row, column) == wanted)
            return row;
    }
    return -1;
}

void DataSet::open() {
    if (!isOpen())
        replaceRows(load(), 0, State::Browsing);
}

void DataSet::close() {
    if (isOpen())
        replaceRows({}, 0, State::Closed);
}

void DataSet::refresh() {
    requireOpen();
    post();
    QList<Row> reloaded = load();
    const int place = isEmpty() ? 0 : placeAfterReload(current_, reloaded);
    replaceRows(std::move(reloaded), place, State::Browsing);
}

void DataSet::moveTo(int row) {
    requireOpen();
    post();
    pastEnd_ = row >= rowCount();
    const int before = std::exchange(current_, std::min(std::max(row, 0), rowCount() - 1));
    if (current_ != before)
        emit changed();
}

bool DataSet::locate(const QString& fieldName, const QVariant& wanted) {
    post();
    const int row = find(field(fieldName).column(), wanted);
    if (row >= 0)
        moveTo(row);
    return row >= 0;
}

void DataSet::edit() {
    requireOpen();
    if (isEditing())
        return;
    if (isEmpty())
        return append();
    draft_ = rows_[current_];
    state_ = State::Editing;
    if (afterEdit)
        afterEdit();
    untouchedDraft_ = draft_;
    announceCurrentRow();
}

void DataSet::append() {
    requireOpen();
    post();
    beginInsertRows({}, rowCount(), rowCount());
    current_ = rowCount();
    untouchedDraft_ = draft_ = rows_.emplaceBack(fields_.size());
    pastEnd_ = false;
    state_ = State::Inserting;
    endInsertRows();
    emit changed();
}

void DataSet::setValue(int column, const QVariant& value) {
    if (!isEditing())
        throw DatabaseError(objectName() + ": o registro não está em edição.");
    draft_[column] = value;
    announceCurrentRow();
}

void DataSet::post() {
    if (!isEditing())
        return;
    const Row typed = draft_;
    try {
        rows_[current_] = storeDraft();
    } catch (...) {
        draft_ = typed;
        announceCurrentRow();
        throw;
    }
    state_ = State::Browsing;
    announceCurrentRow();
}

void DataSet::cancel() {
    if (state_ == State::Inserting) {
        removeCurrentRow();
    } else if (state_ == State::Editing) {
        state_ = State::Browsing;
        announceCurrentRow();
    }
}

void DataSet::remove() {
    if (isEmpty())
        throw DatabaseError(objectName() + ": não há registro para excluir.");
    if (state_ != State::Inserting)
        erase(rows_[current_]);
    removeCurrentRow();
}

int DataSet::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DataSet::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant DataSet::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const FieldDef& definition = fields_.at(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return definition.displayText(value(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole)
        return ((definition.isNumber() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter).toInt();
    return {};
}

QVariant DataSet::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return fields_.value(section).title();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataSet::flags(const QModelIndex& index) const {
    const bool editable = isEditing() && index.row() == current_ && !fields_.at(index.column()).lookup;
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
}

bool DataSet::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable))
        return false;
    setValue(index.column(), value);
    return true;
}

void DataSet::requireOpen() const {
    if (!isOpen())
        throw DatabaseError(objectName() + ": a tabela não está aberta.");
}

void DataSet::replaceRows(QList<Row> rows, int current, State state) {
    beginResetModel();
    rows_ = std::move(rows);
    current_ = std::min(current, rowCount() - 1);
    pastEnd_ = false;
    state_ = state;
    endResetModel();
    emit changed();
}

void DataSet::removeCurrentRow() {
    QList<Row> rest = rows_;
    rest.removeAt(current_);
    replaceRows(std::move(rest), current_, State::Browsing);
}

Row DataSet::storeDraft() {
    if (beforePost)
        beforePost();
    Row row;
    for (int column = 0; column < fields_.size(); ++column)
        row << fields_[column].storable(draft_[column]);
    return state_ == State::Inserting ? storeNew(row) : storeChanged(rows_[current_], row);
}

void DataSet::announceCurrentRow() {
    emit dataChanged(index(current_, 0), index(current_, columnCount() - 1));
    emit changed();
}

}  // namespace zandor
