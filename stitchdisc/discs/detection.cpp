#include "stitchdisc/discs/detection.h"

#include "stitchdisc/discs/fmc.h"
#include "stitchdisc/discs/zsk.h"

namespace zandor::stitchdisc {

DiscKind probeDisc(Disc& disc) {
    constexpr SectorAddress kBootSector{{0, 0}, 1};
    FloppyController& controller = disc.controller();
    for (const auto setDensity : {&FloppyController::SetDiscDSDD32, &FloppyController::SetDiscDSHD32}) {
        (controller.*setDensity)();
        if (!disc.tryRead(kBootSector).empty())
            return DiscKind::Dos;
    }

    disc.selectMachineSectors();
    const Bytes sector = disc.tryRead(kFmcLabelSector, kFirstSectorTries);
    if (sector.empty())
        throw DiscError(controller.holdsDisc(disc.drive()) ? DiscError::WrongKind : DiscError::NotReady);
    if (isFmcLabel(sector))
        return DiscKind::Fmc;
    return isZskLabel(disc.tryRead(kZskLabelSector, kFirstSectorTries)) ? DiscKind::Zsk : DiscKind::Fdr3;
}

}  // namespace zandor::stitchdisc
