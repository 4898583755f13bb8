#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include "common/data/field.h"

// Controls that show one field of the current row, and carry its name as their object name. They
// can be changed only while the row is being edited; what is typed is checked when it is posted.
namespace zandor {

class DataEdit : public QLineEdit {
public:
    explicit DataEdit(const Field& field);

private:
    void showField();

    Field field_;
};

/// Stores 1 when ticked and 0 when not.
class DataCheckBox : public QCheckBox {
public:
    DataCheckBox(const Field& field, const QString& caption);

private:
    void showField();

    Field field_;
};

}  // namespace zandor
