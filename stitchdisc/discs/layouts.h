#pragma once

#include "stitchdisc/discs/fdr3.h"
#include "stitchdisc/discs/fmc.h"
#include "stitchdisc/discs/zsk.h"

namespace zandor::stitchdisc {

/// A machine's own kind of disc, which no operating system can mount.
struct Layout {
    DiscKind kind;
    void (*writeEmpty)(Disc&);
    void (*list)(Disc&, Listing&);
    MachineDesign (*read)(Disc&, const Listing&, int position);
    void (*write)(Disc&, const DesignSource&, std::string_view name);
    void (*remove)(Disc&, Listing&, int position);
};

inline constexpr Layout kLayouts[] = {
    {DiscKind::Fmc, writeEmptyFmcDisc, ListFmcDirectory, ReadFmcDesign, WriteFmcDesign, DeleteFmcDesign},
    {DiscKind::Fdr3, writeEmptyFdr3Disc, ListFdr3Directory, ReadFdr3Design, WriteFdr3Design,
     DeleteFdr3Design},
    {DiscKind::Zsk, writeEmptyZskDisc, ListZskDirectory, ReadZskDesign, WriteZskDesign, DeleteZskDesign},
};

/// Throws DiscError for any other kind.
inline const Layout& layoutOf(DiscKind kind) {
    const auto layout = std::ranges::find(kLayouts, kind, &Layout::kind);
    require(layout != std::end(kLayouts), DiscError::WrongKind);
    return *layout;
}

}  // namespace zandor::stitchdisc
