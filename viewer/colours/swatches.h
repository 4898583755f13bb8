#pragma once

#include <functional>

#include <QSize>

#include "codecs/colour.h"

class QWidget;

namespace zandor {

struct Common;

/// The size of a box that holds that many swatches.
QSize swatchBoxSize(int swatches);

/// Fills `box` with a swatch for each of the first `most` threads of "Paleta.bin", unless it has its
/// swatches already. A palette that is missing or cannot be read gives none. `picked` gets the colour
/// that a clicked swatch shows, and must not throw.
void LoadPaletteSwatches(QWidget& box, const Common& folders, int most,
                         const std::function<void(Rgb)>& picked);

}  // namespace zandor
