#include "viewer/search/search_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "viewer/art/icons.h"
#include "viewer/shared/form_storage.h"

namespace zandor {
namespace {

constexpr char kWholeComputer[] = "Computador";

/// No extension holds it, so it can part the stored list's entries.
constexpr QChar kItemSeparator = u'/';

QString itemsOf(const QComboBox& box) {
    QStringList items;
    for (int index = 0; index < box.count(); ++index)
        items << box.itemText(index);
    return items.join(kItemSeparator);
}

}  // namespace

SearchForm::SearchForm(FormStorage& storage)
    : PathPesq(named<QLabel>("PathPesq", kWholeComputer)),
      eNome(named<QLineEdit>("eNome")),
      cbContainText(named<QComboBox>("cbContainText")),
      chkRecursive(named<QCheckBox>("chkRecursive", "SubPastas")),
      inADD(named<QCheckBox>("inADD", "Manter pesquisa anterior")),
      btnProcurar(named<QPushButton>("btnProcurar")) {
    chkRecursive->setChecked(true);
    showRunning(false);
    connect(btnProcurar, &QPushButton::clicked, this, &SearchForm::buttonClicked);

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("Nome"));
    name->addWidget(eNome, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(chkRecursive);
    options->addWidget(inADD, 1);
    options->addWidget(btnProcurar);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addLayout(newFolderRow());
    column->addLayout(name);
    column->addWidget(newTypeGroup());
    column->addLayout(options);
    keepIn(storage);
}

QLayout* SearchForm::newFolderRow() {
    QToolButton* choose = iconButton("btnPastaPesq", "folder_open", "Selecionar Pasta");
    choose->setAutoRaise(false);
    connect(choose, &QToolButton::clicked, this, &SearchForm::chooseFolder);
    PathPesq->setTextFormat(Qt::PlainText);
    // A long path is cut off; it must not widen the window.
    PathPesq->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout;
    row->addWidget(choose);
    row->addWidget(PathPesq, 1);
    return row;
}

QWidget* SearchForm::newTypeGroup() {
    auto* group = new QGroupBox("Tipo do Arquivo:");
    auto* row = new QHBoxLayout(group);
    for (const QString type : {"PHC", "PES", "DST", "EMB", "JEF", "EXP"}) {
        typeBoxes_.push_back(named<QCheckBox>("c" + type, type));
        // Without a type the very first search could find nothing.
        typeBoxes_.back()->setChecked(type == "PES" || type == "DST" || type == "JEF");
        row->addWidget(typeBoxes_.back());
    }
    cbContainText->setEditable(true);
    cbContainText->setInsertPolicy(QComboBox::NoInsert);
    cbContainText->setCompleter(nullptr);
    cbContainText->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbContainText->setToolTip("Outra extensão, ou * para todos os arquivos");
    cbContainText->lineEdit()->setPlaceholderText("Outra");
    row->addWidget(cbContainText, 1);
    return group;
}

void SearchForm::keepIn(FormStorage& storage) {
    for (QCheckBox* box : typeBoxes_) {
        if (box->objectName() != "cEXP")
            storage.keepChecked(*box);
    }
    storage.keepChecked(*chkRecursive);
    storage.keepText("eNome.Text", std::bind_front(&QLineEdit::text, eNome),
                     std::bind_front(&QLineEdit::setText, eNome));
    // The list first, since filling it changes the text.
    storage.keepText(
        "cbContainText.Items", [this] { return itemsOf(*cbContainText); },
        [this](const QString& items) {
            cbContainText->addItems(items.split(kItemSeparator, Qt::SkipEmptyParts));
        });
    storage.keepText("cbContainText.Text", std::bind_front(&QComboBox::currentText, cbContainText),
                     std::bind_front(&QComboBox::setEditText, cbContainText));
}

SearchQuery SearchForm::query() const {
    QStringList types;
    for (const QCheckBox* box : typeBoxes_) {
        if (box->isChecked())
            types << box->objectName().mid(1);
    }
    return {folder_, eNome->text(), BuildSearchMasks(types, cbContainText->currentText()),
            chkRecursive->isChecked()};
}

bool SearchForm::keepsEarlierResults() const {
    return inADD->isChecked();
}

void SearchForm::rememberExtension() {
    const QString text = cbContainText->currentText();
    if (!text.isEmpty() && cbContainText->findText(text) < 0)
        cbContainText->addItem(text);
}

void SearchForm::showRunning(bool running) {
    btnProcurar->setText(running ? "Parar" : "Procurar");
    btnProcurar->setIcon(viewerIcon(running ? "stop" : "search"));
}

void SearchForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit enterPressed();
    else
        QWidget::keyPressEvent(event);
}

void SearchForm::chooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, "Selecionar Pasta", folder_.empty() ? QDir::homePath() : toText(nearestUtf8Folder(folder_)));
    folder_ = toPath(chosen);
    PathPesq->setText(chosen.isEmpty() ? kWholeComputer : chosen);
}

}  // namespace zandor
