#pragma once

#include <optional>

#include "platform/files.h"

// The ".tfi" side file: a price that the user has set for one design.
namespace zandor {

struct StoredPrice {
    double reais = 0;
    // The design as it was when the price was set.
    int stitches = 0;
    int width = 0;
    int height = 0;
};

/// Nothing when the file is missing, unreadable or damaged, or holds the price 0.
std::optional<StoredPrice> ReadStoredPrice(const Path& design);

/// These two throw FileError.
void writeStoredPrice(const Path& design, const StoredPrice& price);
void removeStoredPrice(const Path& design);

}  // namespace zandor
