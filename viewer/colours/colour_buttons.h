#pragma once

#include "viewer/colours/block_pane.h"

class QScrollArea;

namespace zandor {

class TFormParte;
class TFormParteRGB;
class TtsCPanel;

/// A numbered button for each colour block, which opens the block in a part window. The row scrolls
/// when it is longer than the pane.
class ColourButtons : public BlockPane {
public:
    ColourButtons(const ViewerContext& context, TFormParte& FormParte, TFormParteRGB& FormParteRGB);

private:
    void build() override { BuildColourButtons(); }
    void BuildColourButtons();
    TtsCPanel* newButton(int block);
    void ColourButtonClick(int block);
    void makeRoomForScrollBar();

    TFormParte& FormParte_;
    TFormParteRGB& FormParteRGB_;
    QScrollArea* scrollBox_;
    std::vector<TtsCPanel*> buttons_;
};

}  // namespace zandor
