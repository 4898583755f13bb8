#include "viewer/model/current_design.h"

#include "thumbnail/host/thumbnail_library.h"

namespace zandor {
namespace {

std::optional<DesignFacts> readFacts(_DStitchThumb& control, const Path& path) {
    if (path.empty() || control.Load(path) != _DStitchThumb::kLoaded)
        return std::nullopt;

    DesignFacts facts{control.Stitches(), control.DesignWidth(), control.DesignHeight()};
    for (int block = 1; block <= control.NeedleChanges() + 1; ++block) {
        control.SetColourNumber(block);
        control.SetDrawNeedle(block);
        const Rgb colour{static_cast<std::uint8_t>(control.Red()), static_cast<std::uint8_t>(control.Green()),
                         static_cast<std::uint8_t>(control.Blue())};
        facts.blocks.push_back({colour, control.Stitches()});
    }
    return facts;
}

}  // namespace

void CurrentDesign::SetFileName(const Path& path) {
    // Where no file is there is nothing to show, and nothing beside it to save.
    const Path chosen = platform::fileExists(path) ? path : Path();
    if (chosen == fileName_)
        return;
    fileName_ = chosen;
    emit FileNameChanged();
    RefreshDesignPanel();
}

void CurrentDesign::followRename(const Path& path) {
    emit renamed(Path(fileName_), path);
    SetFileName(path);
}

void CurrentDesign::RefreshDesignPanel() {
    facts_ = readFacts(*thumbnails_.create(), fileName_);
    emit refreshed();
}

}  // namespace zandor
