#include "viewer/price/price_prompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"

namespace zandor {

QString DigitsAndCommaOnly(const QString& text) {
    return QString(text).removeIf(
        [](QChar letter) { return (letter < '0' || letter > '9') && letter != ','; });
}

TfDefinirPreco::TfDefinirPreco(QWidget* parent)
    : QDialog(parent),
      EditNomeArquivo(named<QLineEdit>("EditNomeArquivo")),
      EditCaminho(named<QLineEdit>("EditCaminho")),
      EditPreco(named<QLineEdit>("EditPreco")) {
    setObjectName("fDefinirPreco");
    setWindowTitle("Definir Preço");
    EditNomeArquivo->setReadOnly(true);
    EditCaminho->setReadOnly(true);
    EditCaminho->setMinimumWidth(320);
    EditPreco->setAlignment(Qt::AlignRight);
    EditPreco->setMaximumWidth(120);

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("Nome do arquivo:", EditNomeArquivo);
    form->addRow("Caminho:", EditCaminho);
    form->addRow("Preço:", EditPreco);
    form->addRow(okAndCancelButtons(*this));
}

std::optional<double> TfDefinirPreco::AskDesignPrice(const Path& design, double proposal) {
    EditNomeArquivo->setText(shownPath(design.filename()));
    EditCaminho->setText(shownPath(design.parent_path() / ""));
    EditPreco->setText(platform::formatTwoDecimals(proposal));
    EditPreco->selectAll();
    EditPreco->setFocus();
    if (exec() != Accepted)
        return std::nullopt;

    const QString typed = DigitsAndCommaOnly(EditPreco->text());
    if (typed.isEmpty() || typed == ",")
        return std::nullopt;
    if (const auto price = platform::parseDecimal(typed))
        return price;
    throw ConversionError("'" + typed.toStdString() + "' não é um valor numérico válido");
}

}  // namespace zandor
