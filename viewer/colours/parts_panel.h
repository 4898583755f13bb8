#pragma once

#include "viewer/colours/block_pane.h"

class QScrollArea;

namespace zandor {

/// A framed picture of each colour block with its stitch count, sized by the panel's width.
class PartsPanel : public BlockPane {
public:
    explicit PartsPanel(const ViewerContext& context);

    QSize sizeHint() const override;

private:
    class Cell;

    void build() override { BuildPartsPanel(); }
    void resizeEvent(QResizeEvent* /*event*/) override { placeCells(); }
    QLayout* newHeader();
    void BuildPartsPanel();
    void placeCells();

    QScrollArea* sbPartes;
    std::vector<Cell*> cells_;
};

}  // namespace zandor
