#include "common/controls/data_edits.h"

#include "common/data/data_set.h"

namespace zandor {

DataEdit::DataEdit(const Field& field) : field_(field) {
    setObjectName(field.definition().name);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) { field_.set(typed); });
    connect(&field.dataSet(), &DataSet::changed, this, &DataEdit::showField);
    showField();
}

void DataEdit::showField() {
    setReadOnly(!field_.dataSet().isEditing());
    QPalette colours;
    if (isReadOnly())
        colours.setBrush(QPalette::Base, colours.window());
    setPalette(colours);
    // Setting the same text again would move the cursor from under the user's fingers.
    if (text() != field_.text())
        setText(field_.text());
}

DataCheckBox::DataCheckBox(const Field& field, const QString& caption) : QCheckBox(caption), field_(field) {
    setObjectName(field.definition().name);
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) { field_.set(ticked ? 1 : 0); });
    connect(&field.dataSet(), &DataSet::changed, this, &DataCheckBox::showField);
    showField();
}

void DataCheckBox::showField() {
    setEnabled(field_.dataSet().isEditing());
    setChecked(field_.integer() == 1);
}

}  // namespace zandor
