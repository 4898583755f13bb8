#include "viewer/colours/colour_table_window.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

#include "common/windows/widgets.h"
#include "viewer/colours/screen_colour.h"
#include "viewer/model/current_design.h"

namespace zandor {
namespace {

struct Column {
    const char* title;
    int leastWidth;
};

constexpr Column kColumns[] = {{"cCor", 50}, {"Position", 43}, {"RGB", 47}, {"R", 46}, {"G", 39}, {"B", 36}};

QStringList rowOf(int block, Rgb colour) {
    return {QString(),
            QString::number(block),
            QString::number(colour.value()),
            QString::number(colour.red),
            QString::number(colour.green),
            QString::number(colour.blue)};
}

QTableWidgetItem* newCell(const QString& text, Rgb colour) {
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setBackground(toColour(colour));
    cell->setForeground(inkOn(colour));
    return cell;
}

}  // namespace

TFormColorView::TFormColorView(const CurrentDesign& design, QWidget* parent)
    : QDialog(parent), design_(design), DBGrid1(named<QTableWidget>("DBGrid1")) {
    setObjectName("FormColorView");
    setWindowTitle("FormColorView");
    resize(380, 320);

    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::NoSelection);  // a highlight would hide the colour
    DBGrid1->verticalHeader()->hide();
    (new QVBoxLayout(this))->addWidget(DBGrid1);
}

void TFormColorView::showModally() {
    fill();
    exec();
}

void TFormColorView::fill() {
    std::span<const DesignFacts::Block> vtRBGA;
    if (const auto& facts = design_.facts())
        vtRBGA = facts->blocks;

    DBGrid1->setColumnCount(std::size(kColumns));
    DBGrid1->setRowCount(static_cast<int>(vtRBGA.size()));
    for (int block = 0; block < DBGrid1->rowCount(); ++block) {
        const Rgb colour = vtRBGA[block].colour;
        const QStringList texts = rowOf(block, colour);
        for (int column = 0; column < texts.size(); ++column)
            DBGrid1->setItem(block, column, newCell(texts[column], colour));
    }
    for (int column = 0; column < DBGrid1->columnCount(); ++column) {
        DBGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem(kColumns[column].title));
        DBGrid1->resizeColumnToContents(column);
        DBGrid1->setColumnWidth(column, std::max(DBGrid1->columnWidth(column), kColumns[column].leastWidth));
    }
}

}  // namespace zandor
