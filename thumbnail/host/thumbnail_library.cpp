#include "thumbnail/host/thumbnail_library.h"

#include "platform/folders.h"
#include "platform/shared_library.h"

namespace zandor {
namespace {

// Not through QLibrary, which takes a name as UTF-8 only, and the program's folder may have another.
auto factoryIn(const Path& file) {
    try {
        platform::SharedLibrary library(file);
        auto* factory = library.function<decltype(createStitchThumb)>("createStitchThumb");
        library.keepLoaded();  // its controls live until the end
        return factory;
    } catch (const std::runtime_error& error) {
        throw ThumbnailLibraryError(error.what());
    }
}

}  // namespace

Path ThumbnailLibrary::defaultFile() {
    return platform::programFile().parent_path() / "libtsembzd.so";
}

ThumbnailLibrary::ThumbnailLibrary(const Path& file) : create_(factoryIn(file)), measurer_(create_()) {}

std::unique_ptr<_DStitchThumb> ThumbnailLibrary::create() const {
    return std::unique_ptr<_DStitchThumb>(create_());
}

std::optional<DesignMeasure> ThumbnailLibrary::measure(const Path& design) const {
    return measurer_->measure(design);
}

}  // namespace zandor
