#include "viewer/price/price_row.h"

#include <QComboBox>
#include <QGridLayout>

#include "common/controls/label.h"
#include "common/windows/widgets.h"
#include "platform/desktop/regional.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_price.h"
#include "viewer/model/viewer_config.h"

namespace zandor {
namespace {

QLabel* newHoopLabel() {
    auto* label = named<Ttslabel>("Hoop");
    label->SetTextStyle(tsNone);
    // A long name must not widen the window, nor lose letters where the column ends.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->SetElided(true);
    return label;
}

}  // namespace

PriceRow::PriceRow(const ViewerContext& context)
    : config_(context.config),
      design_(context.design),
      price_(context.price),
      LabelPreco(named<QLabel>("LabelPreco")),
      Hoop(newHoopLabel()),
      cbAspecto(named<QComboBox>("cbAspecto")),
      hoopLine_(new QHBoxLayout) {
    QFont large = font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.35);
    LabelPreco->setFont(large);
    LabelPreco->setMinimumHeight(cbAspecto->sizeHint().height());
    cbAspecto->setToolTip("Aspecto");
    cbAspecto->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    hoopLine_->setSpacing(6);
    hoopLine_->addWidget(new QLabel("Bastidor"));
    hoopLine_->addWidget(Hoop, 1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    grid->addWidget(LabelPreco, 0, 0);
    grid->addWidget(cbAspecto, 0, 1);
    grid->addLayout(hoopLine_, 1, 0, 1, 2);
    cbAspecto->hide();

    connect(cbAspecto, &QComboBox::activated, &price_, &CurrentPrice::choosePriceRow);
    connect(&price_, &CurrentPrice::tablesRead, this, &PriceRow::showPriceRows);
    connect(&price_, &CurrentPrice::changed, this, &PriceRow::RefreshPriceLabel);
}

void PriceRow::addButton(QWidget* button) {
    hoopLine_->addWidget(button);
}

void PriceRow::showPriceRows() {
    cbAspecto->clear();
    cbAspecto->addItems(price_.priceRows());
    cbAspecto->setCurrentIndex(price_.chosenPriceRow());
}

void PriceRow::RefreshPriceLabel() {
    const bool ShowPrice = config_.isOn(switches::ExibirPreco);
    cbAspecto->setVisible(ShowPrice && cbAspecto->count() > 1);
    LabelPreco->setText(ShowPrice && design_.facts() ? priceText() : "");
    LabelPreco->setToolTip(outdatedPriceHint());
    Hoop->setText(price_.hoopName());
}

QString PriceRow::priceText() const {
    if (price_.Preco() <= 0)
        return "Preço indefinido";
    // D for a price that was defined, C for one that was calculated.
    return "Preço R$ " + platform::formatTwoDecimals(price_.Preco()) + (price_.stored() ? "    D" : "    C");
}

QString PriceRow::outdatedPriceHint() const {
    const auto& stored = price_.stored();
    const auto& now = design_.facts();
    if (!stored || !now ||
        (stored->stitches == now->stitches && stored->width == now->width && stored->height == now->height))
        return {};
    return QString("Pontos: %1 Largura: %2 Altura: %3")
        .arg(stored->stitches)
        .arg(stored->width)
        .arg(stored->height);
}

}  // namespace zandor
