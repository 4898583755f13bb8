#include "stitchdisc/discs/formatting.h"

#include "stitchdisc/discs/dos.h"
#include "stitchdisc/discs/layouts.h"

namespace zandor::stitchdisc {

void FormatDiscKind(Disc& disc, DiscKind kind) {
    const bool isDos = kind == DiscKind::Dos;
    disc.selectMachineSectors();
    if (isDos)
        disc.controller().SetVector51232();

    for (int cylinder = 0; cylinder < kCylinders; ++cylinder) {
        for (int head = 0; head < kHeads; ++head)
            disc.format({cylinder, head}, isDos ? kSizeCode512 : kSizeCode256);
    }
    (isDos ? writeEmptyDosDisc : layoutOf(kind).writeEmpty)(disc);
}

}  // namespace zandor::stitchdisc
