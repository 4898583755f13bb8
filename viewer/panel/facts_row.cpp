#include "viewer/panel/facts_row.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "common/windows/widgets.h"
#include "platform/desktop/regional.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_price.h"

namespace zandor {
namespace {

QString millimetres(int tenths) {
    return platform::formatTwoDecimals(tenths / 10.0) + " mm";
}

}  // namespace

FactsRow::FactsRow(const ViewerContext& context)
    : design_(context.design),
      price_(context.price),
      LabelTroca(named<QLabel>("LabelTroca", "Troca:")),
      LabelCores(named<QLabel>("LabelCores", "Cores:")) {
    setObjectName("PanelFacts");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(4);
    EditPontos = addColumn(new QLabel("Pontos:"), "EditPontos", "8888888");
    EditTroca = addColumn(LabelTroca, "EditTroca", "88/88");
    EditCores = addColumn(LabelCores, "EditCores", "888");
    EditLargura = addColumn(new QLabel("Largura:"), "EditLargura", "888,88 mm");
    EditAltura = addColumn(new QLabel("Altura:"), "EditAltura", "888,88 mm");

    // The price is worked out anew with every refresh of the design, and brings the needle stops.
    connect(&price_, &CurrentPrice::changed, this, &FactsRow::showFacts);
}

QLineEdit* FactsRow::addColumn(QLabel* label, const QString& editName, const QString& widestText) {
    auto* edit = named<QLineEdit>(editName, "0");
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(widestText) + 10);

    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    column->addWidget(label);
    column->addWidget(edit);
    static_cast<QHBoxLayout*>(layout())->addLayout(column, edit->minimumWidth());
    return edit;
}

void FactsRow::showFacts() {
    const bool loaded = design_.facts().has_value();
    const DesignFacts facts = design_.facts().value_or(DesignFacts{});
    const int stops = price_.stops();

    EditPontos->setText(QString::number(facts.stitches));
    LabelTroca->setText(facts.BlockCount() > 1 ? "Trocas" : "Troca");
    EditTroca->setText(QString::number(facts.BlockCount()) + (stops > 0 ? "/" + QString::number(stops) : ""));
    LabelCores->setText(facts.Cor() > 1 ? "Cores" : "Cor");
    EditCores->setText(QString::number(facts.Cor()));
    EditLargura->setText(loaded ? millimetres(facts.width) : "0");
    EditAltura->setText(loaded ? millimetres(facts.height) : "0");
}

void FactsRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}

}  // namespace zandor
