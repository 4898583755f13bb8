#pragma once

#include <string>
#include <vector>

// A machine with several needles sews on until the design asks for a colour that it has no needle
// left for. Then it stops, and is threaded anew from needle 1.
namespace zandor {

using TextList = std::vector<std::string>;

/// `Colours` has one text a colour block, in sewing order. `Needles` gets each block's needle number,
/// with "Parada 1", "Parada 2" and so on where the machine stops. Answers the number of stops.
int AssignNeedles4(TextList& Needles, const TextList& Colours);
int AssignNeedles6(TextList& Needles, const TextList& Colours);
int AssignNeedles10(TextList& Needles, const TextList& Colours);

/// The stops that are charged: those of a machine with 4, 6 or 10 needles, and none for any other.
int needleStops(int needleCount, const TextList& colours);

}  // namespace zandor
