#include "tests/support/grids.h"

#include <QTabBar>
#include <QTableView>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "tests/support/windows.h"

namespace zandor::test {

void openTab(const QObject& window, const QString& caption) {
    for (auto* bar : window.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (bar->isVisible() && bar->tabText(tab) == caption)
                return QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        }
    }
    throw std::runtime_error("no tab reads " + caption.toStdString());
}

void clickCell(QTableView& grid, int row, int column) {
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    if (!grid.isVisible() || cell.isEmpty())
        throw std::runtime_error(grid.objectName().toStdString() + " does not show that cell");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

QWidget& typeIntoCell(QTableView& grid, int row, int column, const QString& text) {
    clickCell(grid, row, column);
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = grid.indexWidget(grid.model()->index(row, column));
    if (editor == nullptr)
        throw std::runtime_error(grid.objectName().toStdString() + " does not let that cell be edited");
    typeInto(*editor, text);
    return *editor;
}

QStringList rowsOf(const QTableView& grid) {
    QStringList rows;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            if (!grid.isColumnHidden(column))
                cells << grid.model()->index(row, column).data().toString();
        }
        rows << cells.join('|');
    }
    return rows;
}

}  // namespace zandor::test
