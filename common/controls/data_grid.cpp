#include "common/controls/data_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

#include "common/data/data_set.h"
#include "common/windows/messages.h"

namespace zandor {
namespace {

/// The grid's columns of the data set.
class ColumnModel : public QAbstractTableModel {
public:
    ColumnModel(DataSet* dataSet, const QList<GridColumn>& columns, DataGrid::Editing editing,
                QObject* parent)
        : QAbstractTableModel(parent),
          dataSet_(dataSet),
          columns_(columns),
          startsEdits_(editing == DataGrid::Editing::Automatic) {
        if (dataSet == nullptr)
            return;
        for (const GridColumn& column : columns)
            fields_ << dataSet->field(column.field);
        connect(dataSet, &DataSet::modelAboutToBeReset, this, &ColumnModel::beginResetModel);
        connect(dataSet, &DataSet::modelReset, this, &ColumnModel::endResetModel);
        connect(dataSet, &DataSet::rowsAboutToBeInserted, this, &ColumnModel::beginInsertRows);
        connect(dataSet, &DataSet::rowsInserted, this, &ColumnModel::endInsertRows);
        connect(dataSet, &DataSet::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last) {
                    emit dataChanged(index(first.row(), 0), index(last.row(), columnCount({}) - 1));
                });
    }

    int rowCount(const QModelIndex& parent) const override {
        return dataSet_ ? dataSet_->rowCount(parent) : 0;
    }
    int columnCount(const QModelIndex& /*parent*/) const override {
        return static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const QColor& background = columns_[index.column()].background;
        return role == Qt::BackgroundRole && background.isValid() ? background : source(index).data(role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return dataSet_ ? fields_[section].definition().title() : columns_[section].field;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return {};
        const bool editable = startsEdits_ || source(index).flags().testFlag(Qt::ItemIsEditable);
        return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable,
                                                         editable && !columns_[index.column()].readOnly);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (startsEdits_)
            dataSet_->edit();
        return dataSet_->setData(source(index), value, role);
    }

private:
    QModelIndex source(const QModelIndex& index) const {
        return dataSet_->index(index.row(), fields_[index.column()].column());
    }

    DataSet* dataSet_;
    QList<GridColumn> columns_;
    QList<Field> fields_;
    bool startsEdits_;
};

/// Hands each keystroke to the row being edited, so that a post finds it whatever has the focus, and
/// hands over nothing else: a price of 0.125, which reads "0,13", stays as it is when merely opened.
class TypingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setAlignment(Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt()));
        connect(editor, &QLineEdit::textEdited, this,
                [self = const_cast<TypingDelegate*>(this), editor] { emit self->commitData(editor); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (!static_cast<QLineEdit*>(editor)->isModified())
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        if (edit->text() != index.data().toString())
            model->setData(index, edit->text());
    }
};

}  // namespace

DataGrid::DataGrid(DataSet* dataSet, QList<GridColumn> columns, Editing editing)
    : dataSet_(dataSet), columns_(std::move(columns)), editing_(editing) {
    setModel(new ColumnModel(dataSet, columns_, editing, this));
    setItemDelegate(new TypingDelegate(this));
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    for (int column = 0; column < columns_.size(); ++column) {
        if (const int width = columns_[column].width; width > 0)
            setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
        else
            horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    }
    if (dataSet != nullptr) {
        connect(dataSet, &DataSet::changed, this, &DataGrid::followDataSet);
        followDataSet();
    }
}

void DataGrid::setFieldVisible(const QString& field, bool visible) {
    for (int column = 0; column < columns_.size(); ++column) {
        if (columns_[column].field == field)
            setColumnHidden(column, !visible);
    }
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened)
        editedCell_ = index;
    return opened;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    column_ = current.column();
    if (current.row() != dataSet_->currentRow())
        attempt([this, row = current.row()] { dataSet_->moveTo(row); });
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        dataSet_->cancel();
    } else if (editing_ == Editing::Automatic) {
        attempt([this] { dataSet_->post(); });
    }
}

void DataGrid::followDataSet() {
    if (failed_)
        return;
    const bool editing = dataSet_->isEditing();
    const bool wasEditing = std::exchange(wasEditing_, editing);
    if (QWidget* editor = indexWidget(currentIndex()); editor != nullptr && wasEditing && !editing)
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);

    const QModelIndex cell = model()->index(dataSet_->currentRow(), column_);
    if (cell.isValid() && (cell != currentIndex() || !selectionModel()->isSelected(cell)))
        selectionModel()->setCurrentIndex(cell,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Later, when the button that began the edit has let go of the focus.
    if (editing && !wasEditing && editing_ == Editing::Manual)
        QTimer::singleShot(0, this, &DataGrid::openFirstEditor);
}

void DataGrid::openFirstEditor() {
    if (!isVisible() || state() == EditingState)
        return;
    for (int step = 0; step < columns_.size(); ++step) {
        const QModelIndex cell =
            currentIndex().siblingAtColumn(static_cast<int>((column_ + step) % columns_.size()));
        if (cell.flags().testFlag(Qt::ItemIsEditable) && !isColumnHidden(cell.column())) {
            setCurrentIndex(cell);
            return edit(cell);
        }
    }
}

// Such a grid has no button to edit with, so the typing that was refused goes back into its cell.
void DataGrid::reopenEditor() {
    if (editing_ != Editing::Automatic || !dataSet_->isEditing() || !editedCell_.isValid() ||
        editedCell_.row() != dataSet_->currentRow() || state() == EditingState)
        return;
    setCurrentIndex(editedCell_);
    edit(editedCell_);
    // Selected, the text would go with the next key.
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(editedCell_)))
        editor->end(false);
}

void DataGrid::attempt(const std::function<void()>& work) {
    if (failed_)
        return;
    try {
        work();
    } catch (const DatabaseError& error) {
        // The view is in the middle of a click or a key; the box and the way back wait until it is through.
        failed_ = true;
        QTimer::singleShot(0, this, [this, error] {
            failed_ = false;
            followDataSet();
            showStandardError(this, error);
            reopenEditor();
        });
    }
}

}  // namespace zandor
