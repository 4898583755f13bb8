#include "viewer/statistics/statistics_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "design/readers.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"
#include "viewer/statistics/figures.h"

namespace zandor {
namespace {

QLineEdit* outputEdit(const QString& name, Qt::Alignment alignment = Qt::AlignRight) {
    auto* edit = named<QLineEdit>(name);
    edit->setReadOnly(true);
    edit->setAlignment(alignment);
    return edit;
}

/// Its columns are wide enough for `widest`.
QPlainTextEdit* outputMemo(const QString& name, const QString& widest) {
    auto* memo = named<QPlainTextEdit>(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setTabStopDistance(memo->fontMetrics().horizontalAdvance(widest + ' '));
    return memo;
}

}  // namespace

TFormEstatistica::TFormEstatistica(DesignRecords& records, std::function<QString()> currentDesign,
                                   QWidget* parent)
    : QWidget(parent, Qt::Tool),
      records_(records),
      currentDesign_(std::move(currentDesign)),
      fileName_(outputEdit("EmbFileName", Qt::AlignLeft)),
      stitches_(outputEdit("EditPonto")),
      partList_(outputMemo("Memo1", "0000000")),
      recordList_(outputMemo("Memo2", "-00000")) {
    setObjectName("FormEstatistica");
    setWindowTitle("FormEstatistica");

    auto* grid = new QGridLayout(this);
    auto* fileRow = new QHBoxLayout;
    grid->addLayout(fileRow, 0, 0, 1, 2);
    fileRow->addWidget(fileName_);
    fileRow->addWidget(makeButton("btnLeArquivo", "Lê Arquivo", &TFormEstatistica::btnLeArquivoClick));
    grid->addLayout(makeLengths(), 1, 0, 1, 2);
    grid->addWidget(makeThreadGroup("GroupBox1", "Com Corte entre Brocos", "", true), 2, 0, 1, 2);
    grid->addWidget(makeThreadGroup("GroupBox2", "Sem Corte entre Brocos", "SC", false), 3, 0, 1, 2);
    grid->addWidget(makeButton("Button1", "Partes", &TFormEstatistica::Button1Click), 4, 0, Qt::AlignTop);
    grid->addWidget(partList_, 4, 1);
    grid->addWidget(makeButton("Button2", "Button2", &TFormEstatistica::Button2Click), 0, 2, Qt::AlignLeft);
    grid->addWidget(recordList_, 1, 2, 4, 1);
    grid->setColumnStretch(1, 5);
    grid->setColumnStretch(2, 3);
    grid->setRowStretch(4, 1);
    resize(713, 455);
}

QLayout* TFormEstatistica::makeLengths() {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Pontos"), 0, 0);
    grid->addWidget(stitches_, 0, 1);
    addLengthRow(*grid, "Distance", "EditDistance", &DesignFigures::distance);
    addLengthRow(*grid, "DistanceEmb", "EditDistanceEmb", &DesignFigures::sewn);
    addLengthRow(*grid, "DistanceJump", "EditDistanceJump", &DesignFigures::jumped);
    return grid;
}

QWidget* TFormEstatistica::makeThreadGroup(const QString& name, const QString& caption, const QString& suffix,
                                           bool trimming) {
    auto* group = named<QGroupBox>(name, caption);
    auto* grid = new QGridLayout(group);
    const auto use = trimming ? &DesignFigures::withTrimming : &DesignFigures::withoutTrimming;
    addLengthRow(*grid, "Linha:", "EditLinha" + suffix,
                 [use](const DesignFigures& figures) { return (figures.*use)().upper; });
    addLengthRow(*grid, "Bobina:", "EditBobina" + suffix,
                 [use](const DesignFigures& figures) { return (figures.*use)().bobbin; });
    return group;
}

QWidget* TFormEstatistica::makeButton(const QString& name, const QString& caption,
                                      void (TFormEstatistica::*work)()) {
    auto* button = named<QPushButton>(name, caption);
    connect(button, &QPushButton::clicked, this, guarded(this, [this, work] { (this->*work)(); }));
    return button;
}

void TFormEstatistica::addLengthRow(QGridLayout& grid, const QString& label, const QString& name,
                                    Measure measure) {
    const LengthRow& length =
        lengths_.emplace_back(LengthRow{outputEdit(name), outputEdit(name + 'M'), std::move(measure)});
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(label), row, 0);
    grid.addWidget(length.centimetres, row, 1);
    grid.addWidget(new QLabel("cm"), row, 2);
    grid.addWidget(length.metres, row, 3);
    grid.addWidget(new QLabel("m"), row, 4);
}

void TFormEstatistica::btnLeArquivoClick() {
    const QString design = currentDesign_();
    fileName_->setText(shownText(design));
    otherFormat_ = typeByExtension(toPath(design)) == eNone;
    // Whether or not it can be read, the previous design's figures must not stand under this one's name.
    clearFigures();
    if (readDesignFile(records_, toPath(design)))
        ShowDesignStatistics();
}

void TFormEstatistica::Button1Click() {
    partList_->setPlainText(partsTable({}));
    btnLeArquivoClick();
    if (!otherFormat_)
        partList_->setPlainText(partsTable(records_.EmbParts));
}

void TFormEstatistica::Button2Click() {
    recordList_->setPlainText(otherFormat_ ? QString() : recordsTable(records_.EmbStitches));
}

void TFormEstatistica::ShowDesignStatistics() {
    const DesignFigures figures = figuresOf(records_.EmbSummary);
    stitches_->setText(QString::number(figures.stitches));
    for (const auto& [centimetres, metres, measure] : lengths_) {
        centimetres->setText(platform::formatTwoDecimals(measure(figures)));
        metres->setText(metresText(measure(figures)));
    }
}

void TFormEstatistica::clearFigures() {
    stitches_->clear();
    for (const LengthRow& length : lengths_) {
        length.centimetres->clear();
        length.metres->clear();
    }
}

}  // namespace zandor
