#pragma once

#include <memory>
#include <stdexcept>

#include <QThreadPool>

#include "thumbnail/stitch_thumb.h"

namespace zandor {

/// The control's library is missing or is not the control.
class ThumbnailLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The loaded design-thumbnail control. Any thread may use it. It must outlive its widgets; the
/// library itself stays loaded for the life of the process.
class ThumbnailLibrary {
public:
    /// "libtsembzd.so" beside the running program.
    static Path defaultFile();

    /// Throws ThumbnailLibraryError.
    explicit ThumbnailLibrary(const Path& file = defaultFile());

    std::unique_ptr<_DStitchThumb> create() const;

    /// A design's size and blocks, far cheaper than loading it; nothing when it would not load.
    std::optional<DesignMeasure> measure(const Path& design) const;

    /// The threads on which widgets draw in the background.
    QThreadPool& workers() { return workers_; }

private:
    decltype(&createStitchThumb) create_;
    std::unique_ptr<const _DStitchThumb> measurer_;
    QThreadPool workers_;
};

}  // namespace zandor
