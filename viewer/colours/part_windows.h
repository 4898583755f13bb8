#pragma once

#include <optional>

#include <QDialog>

#include "viewer/colours/recolouring.h"
#include "viewer/model/context.h"

class QGridLayout;

namespace zandor {

class TEmbThumbnail;
class TtsCPanel;

/// Draws one colour block of the current design at a time, and steps through the blocks. It closes,
/// as if cancelled, when that design is left or loses blocks.
class PartWindow : public QDialog {
public:
    /// Opens on that block, counted from 0, of a design that is loaded. True when it was confirmed.
    bool showModally(int block);

protected:
    PartWindow(const QString& name, const ViewerContext& context, QWidget* parent);

    const ViewerContext& context() const { return context_; }

    /// The tool bar is in row 0 and the picture in row 1, both in column 0.
    QGridLayout& grid() const;

    /// The block that shows, from 0.
    int CurrentPart() const;

private:
    QLayout* newToolBar();
    void showPart(int block);
    void followDesign();

    const ViewerContext& context_;
    int BlockCount = 0;
    TEmbThumbnail* Emb2;
    QAction* ALAnterior;
    QAction* ALProxima;
};

/// For the designs that carry their own colours.
class TFormParte : public PartWindow {
public:
    TFormParte(const ViewerContext& context, QWidget* parent);
};

/// For ".dst" designs: a click on a swatch recolours the block that shows.
class TFormParteRGB : public PartWindow {
public:
    TFormParteRGB(const ViewerContext& context, QWidget* parent);

    /// showModally(), after which the changes are taken back unless they were confirmed. Throws
    /// FileError when they cannot be.
    void recolour(int block);

private:
    void PaletteSwatchClick(Rgb colour);

    TtsCPanel* PanelCaixaColor;
    std::optional<Recolouring> changes_;
};

}  // namespace zandor
