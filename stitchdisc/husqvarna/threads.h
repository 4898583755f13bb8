#pragma once

#include <cstdint>
#include <vector>

#include "codecs/colour.h"

// A HUS or SHV file names each block's thread by an index into the machine's list of colours, and the
// two formats number that list differently. A design holds the HUS indexes; SHV files are read and
// written through them, so that a thread keeps its name between the two.
namespace zandor::stitchdisc::husqvarna {

/// The red, green and blue that stand for a HUS colour index in formats that know no such index.
Rgb husThread(std::uint8_t index);

/// The red, green and blue that stand for the SHV colour of that HUS index.
Rgb shvThread(std::uint8_t index);

/// The HUS index of the nearest HUS thread, by the sum of the components' differences. Of two equally
/// near the first wins.
std::uint8_t nearestHusThread(Rgb colour);

/// The same among the threads that an SHV file can name.
std::uint8_t nearestShvThread(Rgb colour);

/// The SHV index of a HUS index. The one colour that SHV lacks, dark brown, becomes brown.
std::uint8_t shvIndexOf(std::uint8_t husIndex);

/// The HUS index of an SHV index. One that the machines' list lacks is black.
std::uint8_t husIndexOf(std::uint8_t shvIndex);

/// The threads of a design's blocks, in order.
struct Threads {
    /// HUS colour indexes, as a HUS or SHV file names them. Where there are any, they stand as they are.
    std::vector<std::uint8_t> indexes;
    /// As the source's format shows them; a destination takes the nearest that its format can name.
    std::vector<Rgb> colours;
};

}  // namespace zandor::stitchdisc::husqvarna
