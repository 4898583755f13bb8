#pragma once

#include <QStringList>

class QObject;
class QTableView;
class QWidget;

// Working a grid as its user does.
namespace zandor::test {

/// Brings the tab with that caption to the front.
void openTab(const QObject& window, const QString& caption);

void clickCell(QTableView& grid, int row, int column);

/// Clicks the cell and types over its text. The editor stays open, and is answered.
QWidget& typeIntoCell(QTableView& grid, int row, int column, const QString& text);

/// Each row's visible cells, joined by "|".
QStringList rowsOf(const QTableView& grid);

}  // namespace zandor::test
