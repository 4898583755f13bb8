#pragma once

#include <QDialog>

#include "viewer/model/context.h"
#include "viewer/threads/thread_name_file.h"

class QTableWidget;

namespace zandor {

/// The grid in which the shop notes which thread sews each colour block of the current design. It
/// closes when the design is refreshed, so what it saves is always that design's.
class TfDefinirCores : public QDialog {
    Q_OBJECT

public:
    TfDefinirCores(const ViewerContext& context, QWidget* parent);

    /// Fills the grid from the design's side file and shows the window. Throws FileError.
    void OpenThreadNames();

private:
    void fill(const ThreadNames& table);
    ThreadNames asArranged() const;
    void save();

    const ViewerContext& context_;
    QTableWidget* StringGrid1;
};

}  // namespace zandor
