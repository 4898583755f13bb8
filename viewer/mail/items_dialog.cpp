#include "viewer/mail/items_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>

#include "common/windows/widgets.h"

namespace zandor {

TFormChMail::TFormChMail(QWidget* parent) : QDialog(parent) {
    setObjectName("FormChMail");
    setWindowTitle("Itens do email");

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addStrut(260);
    column->addWidget(newBox("ChArquivo", "Anexar arquivo de bordados", &MailItems::designFile));

    auto* group = new QGroupBox("Informações");
    column->addWidget(group);
    auto* facts = new QVBoxLayout(group);
    facts->addWidget(newBox("chNomeArquivo", "Nome do arquivo", &MailItems::fileName));
    chPreco = newBox("chPreco", "Preço", &MailItems::price);
    facts->addWidget(chPreco);
    facts->addWidget(newBox("chPontos", "Quantidade de Pontos", &MailItems::stitches));
    facts->addWidget(newBox("chTroca", "Quantidade de Troca", &MailItems::changes));
    facts->addWidget(newBox("chCor", "Quantidade de Cor(es)", &MailItems::colours));

    column->addWidget(okAndCancelButtons(*this));
}

std::optional<MailItems> TFormChMail::askItemsFor(const QString& recipients, bool pricesShown) {
    if (std::exchange(LastRecipient, recipients) != recipients)
        ResetMailItems();
    for (const auto& [box, item] : boxes_)
        box->setChecked(choices_.*item);
    chPreco->setEnabled(pricesShown);
    chPreco->setChecked(pricesShown && choices_.price);
    chPreco->setToolTip(pricesShown ? QString() : "Os preços estão desligados nas configurações.");

    const bool accepted = exec() == Accepted;
    for (const auto& [box, item] : boxes_) {
        if (box->isEnabled())
            choices_.*item = box->isChecked();
    }
    if (!accepted)
        return std::nullopt;
    MailItems items = choices_;
    items.price = pricesShown && choices_.price;
    return items;
}

QCheckBox* TFormChMail::newBox(const QString& name, const QString& caption, Item item) {
    return boxes_.emplace_back(named<QCheckBox>(name, caption), item).first;
}

}  // namespace zandor
