#include "viewer/model/current_price.h"

#include "common/data/design_price.h"
#include "common/data/local_database.h"
#include "common/pricing/needles.h"
#include "platform/desktop/regional.h"
#include "viewer/model/current_design.h"
#include "viewer/model/viewer_config.h"

namespace zandor {
namespace {

QStringList textsOf(const Field& field) {
    QStringList texts;
    for (int row = 0; row < field.dataSet().rowCount(); ++row)
        texts << field.dataSet().value(row, field.column()).toString();
    return texts;
}

TextList ColourList(const DesignFacts& design) {
    TextList colours;
    for (const auto& [colour, stitches] : design.blocks)
        colours.push_back(
            QString("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue).toStdString());
    return colours;
}

}  // namespace

CurrentPrice::CurrentPrice(const CurrentDesign& design, const ViewerConfig& config, TfbDM& fbDM)
    : design_(design), config_(config), fbDM_(fbDM) {
    connect(&design_, &CurrentDesign::refreshed, this, &CurrentPrice::update);
}

int CurrentPrice::stops() const {
    const auto& facts = design_.facts();
    return facts ? needleStops(fbDM_.EquipamentoNAGULHAS.integer(), ColourList(*facts)) : 0;
}

double CurrentPrice::workedOutPrice() {
    const auto& facts = design_.facts();
    if (!facts || !fbDM_.Bastidor.isOpen())
        return 0;
    return DesignPrice(fbDM_, facts->BlockCount(), stops(), facts->stitches, facts->width, facts->height);
}

void CurrentPrice::update() {
    // Working the price out leaves the hoops on the first that takes the design, which is the design's
    // hoop whichever price is shown, and also while none is.
    const double workedOut = workedOutPrice();
    const bool fits = design_.facts() && fbDM_.Bastidor.isOpen() && !fbDM_.Bastidor.eof();
    hoopName_ = fits ? fbDM_.BastidorBASTIDOR.text() : QString();

    price_ = 0;
    stored_.reset();
    if (design_.facts() && config_.isOn(switches::ExibirPreco)) {
        stored_ = ReadStoredPrice(design_.FileName());
        price_ = stored_ ? stored_->reais : workedOut;
    }
    emit changed();
}

std::optional<double> CurrentPrice::shownPrice() const {
    if (price_ > 0 && config_.isOn(switches::ExibirPreco))
        return price_;
    return std::nullopt;
}

double CurrentPrice::proposal() {
    const auto stored = ReadStoredPrice(design_.FileName());
    return stored ? stored->reais : workedOutPrice();
}

void CurrentPrice::StoreDesignPrice(double reais) {
    const DesignFacts& facts = design_.facts().value();
    if (platform::roundedHundredths(reais) == platform::roundedHundredths(workedOutPrice()))
        removeStoredPrice(design_.FileName());
    else
        writeStoredPrice(design_.FileName(), {reais, facts.stitches, facts.width, facts.height});
    update();
}

void CurrentPrice::adoptTables() {
    chooseMachine(machine_);
    emit tablesRead();
    update();
}

void CurrentPrice::readTablesAgain() {
    if (!fbDM_.Equipamento.isOpen())
        return;
    fbDM_.Precos_base.refresh();
    fbDM_.Equipamento.refresh();
    machine_ = fbDM_.Equipamento.currentRow();
    adoptTables();
}

void CurrentPrice::chooseMachine(int index) {
    machine_ = index;
    if (!fbDM_.Equipamento.isOpen())
        return;
    if (machine_ < 0 || machine_ >= fbDM_.Equipamento.rowCount())
        machine_ = 0;
    fbDM_.Equipamento.moveTo(machine_);
    fbDM_.ActiveModelo(fbDM_.EquipamentoMODELO.text());
    update();
}

void CurrentPrice::choosePriceRow(int index) {
    fbDM_.Precos_base.moveTo(index);
    update();
}

QStringList CurrentPrice::priceRows() const {
    return textsOf(fbDM_.Precos_baseTIPO);
}

QStringList CurrentPrice::machines() const {
    return textsOf(fbDM_.EquipamentoMODELO);
}

int CurrentPrice::chosenPriceRow() const {
    return fbDM_.Precos_base.currentRow();
}

}  // namespace zandor
