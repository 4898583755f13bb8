#pragma once

#include <QDialog>

class QTableWidget;

namespace zandor {

class CurrentDesign;

/// The block colours of the current ".dst" design as numbers, each row in its own colour. It is empty
/// for any other design.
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
