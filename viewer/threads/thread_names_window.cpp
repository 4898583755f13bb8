#include "viewer/threads/thread_names_window.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/side_files.h"
#include "viewer/model/current_design.h"
#include "viewer/shared/design_presence.h"

namespace zandor {
namespace {

constexpr int kNameColumnWidth = 90;
constexpr int kColumnWidth = 40;
constexpr int kRowHeight = 18;

QTableWidgetItem* itemOf(const std::string& text) {
    return new QTableWidgetItem(QString::fromStdString(text));
}

std::string textOf(const QTableWidgetItem* item) {
    return item != nullptr ? item->text().toStdString() : std::string();
}

}  // namespace

TfDefinirCores::TfDefinirCores(const ViewerContext& context, QWidget* parent)
    : QDialog(parent, Qt::Tool), context_(context), StringGrid1(named<QTableWidget>("StringGrid1")) {
    setObjectName("fDefinirCores");
    setWindowTitle("Definição de linha");
    resize(480, 260);

    StringGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    StringGrid1->horizontalHeader()->setSectionsMovable(true);
    StringGrid1->verticalHeader()->setMinimumSectionSize(kRowHeight);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->verticalHeader()->setSectionsMovable(true);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* name, const char* caption, auto command) {
        auto* button = named<QPushButton>(name, caption);
        button->setAutoDefault(false);  // Enter ends a cell's edit and nothing more
        connect(button, &QPushButton::clicked, this, guarded(this, command));
        buttons->addWidget(button);
    };
    addButton("btnAdicionar", "&Adicionar", [this] { StringGrid1->insertRow(StringGrid1->rowCount()); });
    buttons->addStretch();
    addButton("btnSalvar", "&Salvar", [this] { save(); });
    addButton("btnFechar", "&Fechar", [this] { close(); });

    auto* column = new QVBoxLayout(this);
    column->addWidget(StringGrid1);
    column->addLayout(buttons);

    connect(&context_.design, &CurrentDesign::refreshed, this, &QWidget::hide);
}

void TfDefinirCores::OpenThreadNames() {
    const CurrentDesign& design = context_.design;
    const auto file = platform::findSideFile(design.FileName(), kThreadNamesExtension);
    const ThreadNames stored = file ? decodeThreadNames(platform::readFile(*file)) : ThreadNames();
    fill(stored.empty() ? blankThreadNames(design.facts() ? design.facts()->BlockCount() : 1) : stored);
    bringUp(*this);
}

void TfDefinirCores::fill(const ThreadNames& table) {
    // Emptying it also forgets where rows and columns were moved to.
    StringGrid1->setRowCount(0);
    StringGrid1->setColumnCount(0);
    StringGrid1->setRowCount(static_cast<int>(table.size()) - 1);
    StringGrid1->setColumnCount(static_cast<int>(table.front().size()));
    for (int column = 0; column < StringGrid1->columnCount(); ++column) {
        StringGrid1->setHorizontalHeaderItem(column, itemOf(table[0][column]));
        for (int row = 0; row < StringGrid1->rowCount(); ++row)
            StringGrid1->setItem(row, column, itemOf(table[row + 1][column]));
    }
    StringGrid1->setColumnWidth(0, kNameColumnWidth);
}

ThreadNames TfDefinirCores::asArranged() const {
    ThreadNames table(StringGrid1->rowCount() + 1);
    for (int place = 0; place < StringGrid1->columnCount(); ++place) {
        const int column = StringGrid1->horizontalHeader()->logicalIndex(place);
        table[0].push_back(textOf(StringGrid1->horizontalHeaderItem(column)));
        for (int line = 0; line < StringGrid1->rowCount(); ++line) {
            const int row = StringGrid1->verticalHeader()->logicalIndex(line);
            table[line + 1].push_back(textOf(StringGrid1->item(row, column)));
        }
    }
    return table;
}

void TfDefinirCores::save() {
    // Leaving the cell takes over an edit that is still open, as when the button's shortcut is used.
    StringGrid1->setCurrentItem(nullptr);
    if (!selectedDesignIsThere(context_, this))
        return;
    platform::replaceFile(platform::sideFilePath(context_.design.FileName(), kThreadNamesExtension),
                          encodeThreadNames(asArranged()));
}

}  // namespace zandor
