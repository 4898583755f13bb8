#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "stitchdisc/discs/disc.h"

namespace zandor::stitchdisc {

enum class DiscKind : std::int16_t { None = 0, Fdr3 = 1, Fmc = 2, Zsk = 3, Dos = 4 };

/// Texts are as they are on the disc, in the ANSI code page.
struct ListedDesign {
    std::string name;
    std::string size;  ///< as the listing shows it; may be empty
    /// Its directory entries and its first stitches. Every disc has a design 1, so a name is not enough
    /// to know that a design is the one that the user saw.
    Bytes identity;
};

/// What the last listing found. Positions count from 1.
struct Listing {
    DiscKind DiscType = DiscKind::None;
    std::string Files;  ///< UTF-8, each line ended by a NUL
    std::string Format;
    std::int32_t FreeStitches = 0;
    std::vector<ListedDesign> ListNames;

    /// Forgets the last disc, whether or not the next one can be listed.
    void begin(DiscKind kind) { *this = {kind}; }

    /// Throws DiscError when there is no design.
    void publish(std::string_view format, std::vector<ListedDesign> designs, std::int32_t freeStitches);

    /// Null unless the listing is of that kind of disc and has that position.
    const ListedDesign* at(DiscKind kind, int position) const;

    void markDeleted(int position, std::int32_t freeStitches);

    /// Among the designs that are on the disc now: the one with the listed name or, for a position that
    /// was never listed, the one at that position. Throws DiscError.
    template <typename Design>
    const Design& designToRead(DiscKind kind, int position, const std::vector<Design>& designs) const {
        if (const ListedDesign* listed = at(kind, position)) {
            const auto found = std::ranges::find(designs, listed->name, &Design::name);
            require(found != designs.end(), DiscError::NoDesign);
            return *found;
        }
        require(position >= 1 && position <= std::ssize(designs), DiscError::NoDesign);
        return designs[position - 1];
    }

    /// Among the designs that are on the disc now: the very one that was listed. Throws DiscError.
    template <typename Design, typename Identify>
    const Design& designToDelete(DiscKind kind, int position, const std::vector<Design>& designs,
                                 Identify identityOf) const {
        const ListedDesign* listed = at(kind, position);
        require(listed != nullptr);
        const auto found = std::ranges::find_if(designs, [&](const Design& design) {
            return design.name == listed->name && identityOf(design) == listed->identity;
        });
        require(found != designs.end());
        return *found;
    }
};

/// The machines' layouts keep a stitch in three bytes.
inline constexpr std::size_t kRecordSize = 3;

constexpr std::int32_t stitchesIn(std::size_t DiscBytes) {
    return static_cast<std::int32_t>(DiscBytes / kRecordSize);
}

/// Padded with blanks or cut to `width`.
std::string leftAligned(std::string_view text, std::size_t width);
std::string rightAligned(std::string_view text, std::size_t width);

inline std::string sizeText(std::int64_t size) {
    return rightAligned(std::to_string(size), 8);
}

/// The number that the text begins with after any blanks, or 0.
int leadingNumber(std::string_view text);

/// The lowest design number from 1 to 99 that is not taken. Throws DiscError.
int freeDesignNumber(const std::set<int>& UsedNumbers);

std::string twoDigits(int number);

}  // namespace zandor::stitchdisc
