#pragma once

#include <QTableView>

namespace zandor {

class DataSet;

struct GridColumn {
    QString field;  ///< its label, or else this name, is the column's title
    int width = 0;  ///< 0 takes the room that is left
    bool readOnly = false;
    QColor background;  ///< the usual one when not valid
};

/// Some fields of a data set, with the current row marked. Moving to another row posts an edit in
/// progress, and Escape cancels it; what fails ends in an error box, and the edit stays as it was
/// typed, to be corrected. Without a data set it shows the titles alone.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    /// Manual: cells can be changed once the data set is in edit state. Automatic: typing starts an
    /// edit, and leaving the cell posts it.
    enum class Editing { Manual, Automatic };

    DataGrid(DataSet* dataSet, QList<GridColumn> columns, Editing editing = Editing::Manual);

    void setFieldVisible(const QString& field, bool visible);
    using QTableView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void followDataSet();
    void openFirstEditor();
    void attempt(const std::function<void()>& work);
    void reopenEditor();

    DataSet* dataSet_;
    QList<GridColumn> columns_;
    Editing editing_;
    int column_ = 0;  ///< the cursor's, which a reload of the rows must not lose
    QPersistentModelIndex editedCell_;
    bool wasEditing_ = false;
    bool failed_ = false;
};

}  // namespace zandor
