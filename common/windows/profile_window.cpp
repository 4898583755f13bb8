#include "common/windows/profile_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/constants.h"
#include "common/data/profile.h"
#include "common/windows/logo_picture.h"
#include "common/windows/logo_window.h"
#include "common/windows/widgets.h"

namespace zandor {
namespace {

struct Entry {
    const char* label;
    const char* field;
    int share;  ///< of its row's width
    bool upperCase = false;
};

const std::initializer_list<Entry> kRows[] = {
    {{"Nome:", "NOME", 1}, {"Fantasia / Display:", "FANTASIA", 1}},
    {{"CNPJ/CPF:", "CPF_CNPJ", 1}, {"IE/RG:", "RG_IE", 1}, {"Contato:", "CONTATO", 1}},
    {{"Endereço:", "ENDERECO", 7}, {"Número:", "NUMERO", 2}, {"Complemento:", "COMPLEMENTO", 4}},
    {{"Bairro:", "BAIRRO", 5}, {"Cidade:", "CIDADE", 5}, {"CEP:", "CEP", 3}, {"UF:", "UF", 1, true}},
    {{"Fone:", "TELEFONE", 1}, {"Celular:", "CELULAR", 1}},
    {{"E-mail:", "EMAIL", 1}, {"Home page / Fan page:", "HOMEPAGE", 1}},
};

/// Runs `show` now and whenever the data set changes, for as long as `view` lives.
template <class Show>
void follow(const DataSet& source, const QWidget* view, Show show) {
    show();
    QObject::connect(&source, &DataSet::changed, view, show);
}

QLayout* labelledEdit(DataSet& DSUSERSYS, const Entry& entry) {
    QLineEdit* edit = newProfileEdit(DSUSERSYS, entry.field, entry.upperCase);
    auto* label = new QLabel(entry.label);
    label->setBuddy(edit);
    auto* cell = new QVBoxLayout;
    cell->setSpacing(1);
    cell->addWidget(label);
    cell->addWidget(edit);
    return cell;
}

QLabel* reportLogo(DataSet& images) {
    QLabel* frame = newLogoFrame("ImgRelatorio");
    follow(images, frame, [frame, field = images.field("ImgRelatorio")] {
        const QImage logo = QImage::fromData(field.bytes());
        const bool tooLarge = logo.width() > kLogoSize.width() || logo.height() > kLogoSize.height();
        frame->setPixmap(QPixmap::fromImage(tooLarge ? fittedLogo(logo) : logo));
    });
    return frame;
}

QLayout* buttonsOf(QDialog& window, const StartProgress& say) {
    if (say)
        say("Criando form Logo Upload");
    auto* FLogoUpload = new TFLogoUpload(&window, say);
    auto* logo = named<QPushButton>("btnLogo", "Logo marca(1)");
    logo->setAutoDefault(false);
    QObject::connect(logo, &QPushButton::clicked, FLogoUpload, &QDialog::exec);

    auto* mail = named<QPushButton>("btnEmail", "Email de envio");
    mail->setEnabled(false);
    mail->hide();

    auto* close = named<QPushButton>("btnFechar", "Fechar");
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::close);

    auto* column = new QVBoxLayout;
    column->addWidget(logo);
    column->addWidget(mail);
    column->addStretch();
    column->addWidget(close);
    return column;
}

}  // namespace

QLineEdit* newProfileEdit(DataSet& DSUSERSYS, const char* field, bool upperCase) {
    auto* edit = named<QLineEdit>(field);
    edit->setReadOnly(true);
    follow(DSUSERSYS, edit, [edit, field = DSUSERSYS.field(field), upperCase] {
        edit->setText(upperCase ? field.text().toUpper() : field.text());
        edit->setCursorPosition(0);
    });
    return edit;
}

TFUsuario::TFUsuario(TDME& DME, QWidget* parent, const StartProgress& say) : QDialog(parent) {
    setObjectName("FUsuario");
    follow(DME.Emitente_, this, [this, name = DME.Emitente_.field("NOME")] {
        setWindowTitle(UnitConst::kMakerFolder + QString("Usuário do sistema") + " [ " + name.text() + " ]");
    });

    auto* page = new QVBoxLayout(this);
    for (const auto& entries : kRows) {
        auto* row = new QHBoxLayout;
        for (const Entry& entry : entries)
            row->addLayout(labelledEdit(DME.Emitente_, entry), entry.share);
        page->addLayout(row);
    }

    auto* foot = new QHBoxLayout;
    foot->addWidget(reportLogo(DME.imgSistema));
    foot->addLayout(buttonsOf(*this, say), 1);
    page->addStretch();
    page->addLayout(foot);
    resize(581, 433);
}

}  // namespace zandor
