#pragma once

#include <span>
#include <vector>

#include "stitchdisc/formats/codec.h"
#include "stitchdisc/formats/palettes.h"

// How thread colours travel from one format's form into another's.
namespace zandor::stitchdisc {

/// The threads of `count` colours. Those that `table` lacks are the PEC palette's, in order and
/// round again.
std::vector<Rgb> threadsOf(std::span<const Rgb> table, int count);

/// The palette index of each of `count` colours. DSZ and U designs have no colours, and take the
/// palette's in order.
Bytes ColourIndexString(FormatCode source, const Palette& palette, std::span<const Rgb> table, int count);

/// The same for a conversion's source.
Bytes ColourIndexString(const Destination& destination, const Palette& palette, int count);

/// `count` colours of red, green and blue, the first at `offset` and each `entrySize` after the last.
std::vector<Rgb> readColourTable(const ByteReader& in, std::uint64_t offset, std::size_t count,
                                 std::size_t entrySize = 3);

/// Fills a table of red, green and blue that has room for `room` colours with the source's threads.
void CopyColourTable(const Destination& destination, int count, HeaderBuilder& header, std::size_t offset,
                     std::size_t room);

/// The ".RGB" file for a format without colours; nothing when the source has no table either.
std::optional<SideFile> rgbSideFile(const Destination& destination, int count);

/// The colours of a format that leaves some of the source's out. Each keeps the thread that it had.
class KeptColours {
public:
    int count() const { return static_cast<int>(sourceNumbers_.size()); }

    /// After a colour change: the source's current colour is the next one, or takes the place of the
    /// last one when that has stayed empty.
    void follow(const ConversionState& state) {
        if (state.repeatsColourChange())
            sourceNumbers_.pop_back();
        sourceNumbers_.push_back(state.colourNumber);
    }

    /// Those entries of a list with one entry for each of the source's colours that are kept.
    template <typename List>
    List pickFrom(const List& all) const {
        List kept;
        for (const int number : sourceNumbers_)
            kept.push_back(all[number - 1]);
        return kept;
    }

private:
    std::vector<int> sourceNumbers_ = {1};
};

}  // namespace zandor::stitchdisc
