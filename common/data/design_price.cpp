#include "common/data/design_price.h"

#include <vector>

#include "common/data/local_database.h"
#include "common/pricing/price.h"

namespace zandor {
namespace {

std::vector<Hoop> hoopsOf(const TfbDM& fbDM) {
    std::vector<Hoop> hoops;
    for (int row = 0; row < fbDM.Bastidor.rowCount(); ++row) {
        const auto valueOf = [&](const Field& field) {
            return fbDM.Bastidor.storableValue(row, field.column());
        };
        hoops.push_back({valueOf(fbDM.BastidorLARGURA).toInt(), valueOf(fbDM.BastidorALTURA).toInt(),
                         valueOf(fbDM.BastidorPONTOS_MINIMO).toDouble()});
    }
    return hoops;
}

}  // namespace

double DesignPrice(TfbDM& fbDM, int Blocks, int Stops, int Stitches, double Width, double Height) {
    fbDM.Bastidor.open();
    const PriceRow prices{fbDM.Precos_basePRECO_MIL_PONTOS.number(), fbDM.Precos_basePRECO_TROCA.number(),
                          fbDM.Precos_basePRECO_PARADA.number()};
    const auto quotation = quotePrice(prices, hoopsOf(fbDM), {Blocks, Stops, Stitches, {Width, Height}});
    fbDM.Bastidor.moveTo(quotation ? static_cast<int>(quotation->hoop) : fbDM.Bastidor.rowCount());
    return quotation ? quotation->price : 0;
}

}  // namespace zandor
