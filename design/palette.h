#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/bytes.h"
#include "codecs/colour.h"

namespace zandor {

/// One thread of the palette. The texts are UTF-8.
struct TPaleta {
    std::int32_t ID = 0;
    std::int32_t Cor = 0;  ///< red in the low byte, then green, then blue
    std::string DescIG;    ///< English name
    std::string DescPT;    ///< Portuguese name
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    std::int32_t Position = 0;  ///< the machine's own number for it, 1 to 65
    std::string Lumina;         ///< thread code

    /// The low byte of each channel, which makes the not-found row white.
    Rgb rgb() const;

    friend bool operator==(const TPaleta&, const TPaleta&) = default;
};

/// The 65 built-in rows, in `ID` order.
const std::vector<TPaleta>& builtInPalette();

/// The position of the built-in row with that colour, or else with the nearest one.
int ColourToPaletteIndex(Rgb colour);

/// The installed palette, in the shared data folder: records of 104 bytes without a header.
inline constexpr std::string_view kPaletteFileName = "Paleta.bin";

/// Bytes after the last whole record are ignored.
std::vector<TPaleta> decodePaletteFile(ByteView bytes);

/// A text too long for its field is cut.
Bytes encodePaletteFile(std::span<const TPaleta> rows);

/// A current row of the built-in palette, picked by position or by colour. When no row matches it
/// is the not-found row, whose numbers are -1 but for the one that was asked for.
class TtsPaletaBrother {
public:
    /// All zero and empty until something has been picked.
    const TPaleta& row() const { return row_; }

    /// Neither looks anything up when the current row has that value already.
    void SetPosition(int position);
    void SetCollor(std::int32_t colour);

private:
    TPaleta row_;
};

}  // namespace zandor
