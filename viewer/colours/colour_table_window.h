#pragma once

#include <QDialog>

class QTableWidget;

namespace zandor {

class CurrentDesign;

/// The block colours of the current design as numbers, each row in its own colour.
class TFormColorView : public QDialog {
public:
    TFormColorView(const CurrentDesign& design, QWidget* parent);

    void showModally();

private:
    void fill();

    const CurrentDesign& design_;
    QTableWidget* DBGrid1;
};

}  // namespace zandor
