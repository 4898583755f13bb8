#include "common/windows/sender_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/controls/data_edits.h"
#include "common/controls/data_navigator.h"
#include "common/data/local_database.h"
#include "common/windows/widgets.h"

namespace zandor {
namespace {

constexpr int kPlainPort = 25;
constexpr int kSecurePort = 465;  // TLS from the first byte

/// The label goes to that cell, and the edit to the next.
DataEdit* addEdit(QGridLayout& grid, int row, int column, const QString& caption, const Field& field) {
    auto* edit = new DataEdit(field);
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    grid.addWidget(label, row, column);
    grid.addWidget(edit, row, column + 1);
    return edit;
}

QGridLayout& addGroup(QBoxLayout& page, const QString& title, const QString& explanation) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(explanation), 0, 0, 1, -1);
    page.addWidget(group);
    return *grid;
}

QLayout* buttonsOf(DataSet& dsEmailConf) {
    const struct {
        const char* name;
        const char* caption;
        DataCommand command;
    } buttons[] = {{"btnEditar", "&Editar", DataCommand::EditOrAppend},
                   {"btnCancelar", "&Cancelar", DataCommand::Cancel},
                   {"btnSalvar", "Salvar", DataCommand::Post}};
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const auto& [name, caption, command] : buttons) {
        auto* button = named<QPushButton>(name, caption);
        bindCommand(*button, dsEmailConf, command);
        row->addWidget(button);
    }
    return row;
}

}  // namespace

SenderForm::SenderForm(TfbDM& fbDM, QWidget* parent) : QWidget(parent) {
    auto* page = new QVBoxLayout(this);

    QGridLayout& sender =
        addGroup(*page, "Remetente", "As informações abaixo identificam remetente dos e-mails.");
    DataEdit* name = addEdit(sender, 1, 0, "Nome do &remetente:", fbDM.EmailConfEMAIL_NAME);
    addEdit(sender, 2, 0, "Endereço de &e-mail:", fbDM.EmailConfEMAIL_FROM);

    QGridLayout& server =
        addGroup(*page, "Servidor", "Preencha abaixo a configuração do seu servidor de e-mail.");
    addEdit(server, 1, 0, "&Usuário:", fbDM.EmailConfEMAIL_USERNAME);
    DataEdit* password = addEdit(server, 1, 2, "Sen&ha:", fbDM.EmailConfEMAIL_PASSWORD);
    password->setEchoMode(QLineEdit::Password);
    password->setStyleSheet(QString("lineedit-password-character: %1").arg(int{'*'}));
    addEdit(server, 2, 0, "H&ost:", fbDM.EmailConfEMAIL_HOST);
    addEdit(server, 2, 2, "Porta:", fbDM.EmailConfEMAIL_PORT);
    auto* secure = new DataCheckBox(fbDM.EmailConfEMAIL_SSL, "&Servidor requer autenticação");
    connect(secure, &QCheckBox::clicked, this, [port = fbDM.EmailConfEMAIL_PORT](bool ticked) {
        // A port that is still the other kind's own goes along; one that the user chose stays.
        if (port.isNull() || port.integer() == (ticked ? kPlainPort : kSecurePort))
            port.set(ticked ? kSecurePort : kPlainPort);
    });
    server.addWidget(secure, 3, 0, 1, -1);
    server.setColumnStretch(1, 2);
    server.setColumnStretch(3, 1);

    page->addStretch();
    page->addLayout(buttonsOf(fbDM.EmailConf));
    connect(findChild<QPushButton*>("btnEditar"), &QPushButton::clicked, name,
            qOverload<>(&QWidget::setFocus));
}

}  // namespace zandor
