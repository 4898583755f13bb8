#pragma once

namespace zandor {

class TfbDM;

/// The price by the current row of `Precos_base`, in the first hoop of `Bastidor` that takes the
/// design; `Bastidor` is opened if need be, and is left on that hoop. Without such a hoop, or without
/// stitches, the price is 0 and `Bastidor.eof()` holds. Sizes are in tenths of a millimetre.
double DesignPrice(TfbDM& fbDM, int Blocks, int Stops, int Stitches, double Width, double Height);

}  // namespace zandor
