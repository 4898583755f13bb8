#pragma once

#include <optional>

#include "platform/files.h"
#include "viewer/model/design_facts.h"

namespace zandor {

/// Whether the user may choose the design's colours. Only a ".dst" design lets them.
bool isRecolourable(const Path& design);

/// A series of changes to one design's ".rgb" side file, which can be taken back as a whole.
class Recolouring {
public:
    /// `shown` has the colours that the design is showing.
    Recolouring(const Path& design, DesignFacts shown);

    /// Stores the colour of one block, counted from 0, at once. A side file that is missing or short
    /// gets a record for every block, in the colour that it showed. Throws FileError.
    void WriteRgbRecord(int block, Rgb colour);

    /// Leaves the side file byte for byte as it was found, or absent. Throws FileError.
    void undo() const;

private:
    Path sideFile_;
    DesignFacts shown_;
    bool changed_ = false;
    std::optional<Bytes> original_;  ///< nothing when there was no side file
};

}  // namespace zandor
