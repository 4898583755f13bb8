#include "viewer/colours/colour_strip.h"

#include <QPainter>

#include "common/controls/panels.h"
#include "common/windows/widgets.h"
#include "viewer/colours/screen_colour.h"

namespace zandor {
namespace {

constexpr int kLeft = 2;
constexpr int kTop = 1;
constexpr int kBarHeight = 12;

}  // namespace

ColourStrip::ColourStrip(const ViewerContext& context)
    : BlockPane("PanelGraficoCores", context, switches::ExibirFaixa) {
    setFixedHeight(kBarHeight + 2 * kTop);
}

void ColourStrip::BuildColourStrip() {
    keepOneForEachBlock(bars_, [this](int block) { return newBar(block); });

    std::int64_t allStitches = 0;
    for (const DesignFacts::Block& block : blocks())
        allStitches += block.stitches;

    const std::int64_t room = width() - kLeft;
    int left = kLeft;
    for (std::size_t block = 0; block < bars_.size(); ++block) {
        const auto [colour, stitches] = blocks()[block];
        const int barWidth = allStitches > 0 ? static_cast<int>(room * stitches / allStitches) : 0;
        bars_[block]->SetColor(toColour(colour));
        bars_[block]->setGeometry(left, kTop, barWidth, kBarHeight);
        left += barWidth;
    }
    // The outline lies outside the bars, so taking them away does not clear it.
    update();
}

// Without an outline, a white block would look like a gap.
void ColourStrip::paintEvent(QPaintEvent* /*event*/) {
    if (bars_.empty())
        return;
    QPainter(this).fillRect(bars_.front()->geometry().united(bars_.back()->geometry()) + QMargins(1, 1, 1, 1),
                            palette().mid());
}

TtsPanel* ColourStrip::newBar(int block) {
    auto* bar = named<TtsPanel>("PanelGrafCor" + QString::number(block), this);
    bar->SetBevelOuter(bvNone);
    bar->SetShowCaption(false);
    return bar;
}

}  // namespace zandor
