#pragma once

#include <functional>

#include <QAbstractTableModel>

#include "common/data/database_error.h"
#include "common/data/field.h"

namespace zandor {

/// A table with a current row, which can be edited and then posted or cancelled. By itself it is a
/// memory table; Query keeps its rows in the database. What fails throws DatabaseError and leaves the
/// rows, and an edit in progress, as they were.
class DataSet : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class State { Closed, Browsing, Editing, Inserting };

    DataSet(const QString& name, QList<FieldDef> fields);

    const QList<FieldDef>& fields() const { return fields_; }
    /// The name may be in any letter case.
    Field field(const QString& name);
    /// A field of any row, without moving there. Nothing for a row that does not exist. While the row
    /// is being edited, a field that was typed into holds the text as it was typed.
    QVariant value(int row, int column) const;
    /// The same, in the form in which the database takes it: a typed number is a number. A typed
    /// text that the field does not take leaves it at its stored value, until the post refuses it.
    QVariant storableValue(int row, int column) const;

    /// The first row with that value in that column, or -1.
    int find(int column, const QVariant& wanted) const;

    State state() const { return state_; }
    bool isOpen() const { return state_ != State::Closed; }
    bool isEditing() const { return state_ == State::Editing || state_ == State::Inserting; }
    /// Whether the row being edited has been changed since the edit began.
    bool isModified() const { return isEditing() && draft_ != untouchedDraft_; }
    bool isEmpty() const { return rows_.isEmpty(); }

    /// Reads the rows and stands on the first. An open data set stays as it is.
    void open();
    /// Lets go of the rows, and of an edit in progress.
    void close();
    /// Reads the rows again, with what other programs have committed, and stays on the same row.
    void refresh();

    /// -1 when there are no rows.
    int currentRow() const { return current_; }
    /// True when there are no rows, or the last move went beyond the last one, which stays current.
    bool eof() const { return isEmpty() || pastEnd_; }

    // Moving, like refreshing, first posts an edit in progress.
    void moveTo(int row);
    void first() { moveTo(0); }
    void prior() { moveTo(current_ - 1); }
    void next() { moveTo(current_ + 1); }
    void last() { moveTo(rowCount() - 1); }
    /// Moves to the first row with that value in that field, and answers whether there is one.
    bool locate(const QString& fieldName, const QVariant& wanted);

    /// Starts to edit the current row, or a new one when there is none.
    void edit();
    void append();
    void setValue(int column, const QVariant& value);
    /// Checks and stores the row being edited, if any. In the database that is a commit.
    void post();
    void cancel();
    /// Deletes the current row.
    void remove();

    /// Runs when a stored row has entered edit state.
    std::function<void()> afterEdit;
    /// May change or refuse the row about to be posted. Its changes are undone when the post fails.
    std::function<void()> beforePost;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    /// The state, the current row or one of its values is another now.
    void changed();

protected:
    virtual QList<Row> load() { return rows_; }
    /// The index that the row `row` of the present rows has among `reloaded`.
    virtual int placeAfterReload(int row, const QList<Row>& /*reloaded*/) const { return row; }
    /// These two answer the row as it was stored.
    virtual Row storeNew(const Row& row) { return row; }
    virtual Row storeChanged(const Row& /*before*/, const Row& after) { return after; }
    virtual void erase(const Row& /*row*/) {}

private:
    void requireOpen() const;
    void replaceRows(QList<Row> rows, int current, State state);
    void removeCurrentRow();
    Row storeDraft();
    void announceCurrentRow();

    QList<FieldDef> fields_;
    QList<Row> rows_;
    Row draft_;  ///< stands in for the current row while that is being edited
    Row untouchedDraft_;
    int current_ = -1;
    bool pastEnd_ = false;
    State state_ = State::Closed;
};

}  // namespace zandor
