#pragma once

#include <QDialog>

#include "viewer/threads/thread_name_file.h"

class QTableWidget;

namespace zandor {

class CurrentDesign;

/// The grid in which the shop notes which thread sews each colour block of the current design. It
/// closes when the design is refreshed, so what it saves is always that design's.
class TfDefinirCores : public QDialog {
    Q_OBJECT

public:
    TfDefinirCores(const CurrentDesign& design, QWidget* parent);

    /// Fills the grid from the design's side file and shows the window. Throws FileError.
    void OpenThreadNames();

private:
    void fill(const ThreadNames& table);
    ThreadNames asArranged() const;
    void save();

    const CurrentDesign& design_;
    QTableWidget* StringGrid1;
};

}  // namespace zandor
