#pragma once

#include <initializer_list>

#include <QWidget>

class QAbstractButton;

namespace zandor {

class DataSet;

/// Edit needs a row; EditOrAppend makes one in an empty table.
enum class DataCommand { First, Prior, Next, Last, Edit, EditOrAppend, Post, Cancel, Refresh, ApplyUpdates };

/// Makes `button` run the command, with an error box when it fails, and keeps it enabled only while
/// the command applies.
void bindCommand(QAbstractButton& button, DataSet& dataSet, DataCommand command);

/// A row of picture buttons, named "nbFirst", "nbPrior" and so on. Without a data set they stay disabled.
class DataNavigator : public QWidget {
public:
    DataNavigator(DataSet* dataSet, std::initializer_list<DataCommand> commands);
};

}  // namespace zandor
