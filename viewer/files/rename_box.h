#pragma once

#include <QWidget>

#include "platform/files.h"

class QLineEdit;
class QToolButton;

namespace zandor {

class CurrentDesign;

/// The current design's name, which the user can type over. A rename that is refused brings the old
/// name back.
class RenameBox : public QWidget {
public:
    explicit RenameBox(CurrentDesign& design);

private:
    QString currentName() const;
    void showName();
    void rename();
    bool moveTo(const Path& target);

    CurrentDesign& design_;
    QLineEdit* EditFeleName;
    QToolButton* btnRename;
};

}  // namespace zandor
