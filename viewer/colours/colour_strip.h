#pragma once

#include "viewer/colours/block_pane.h"

namespace zandor {

class TtsPanel;

/// A bar for each colour block, as wide as the block's share of the stitches.
class ColourStrip : public BlockPane {
public:
    explicit ColourStrip(const ViewerContext& context);

private:
    void build() override { BuildColourStrip(); }
    void resizeEvent(QResizeEvent* /*event*/) override { BuildColourStrip(); }
    void paintEvent(QPaintEvent* event) override;
    void BuildColourStrip();
    TtsPanel* newBar(int block);

    std::vector<TtsPanel*> bars_;
};

}  // namespace zandor
