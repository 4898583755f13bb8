#include "thumbnail/host/thumbnail_library.h"

#include <QLibrary>

#include "platform/desktop/qt_text.h"
#include "platform/folders.h"

namespace zandor {
namespace {

auto factoryIn(const Path& file) {
    // A bare name would be looked for along the system's library path.
    QLibrary library(toText(std::filesystem::absolute(file)));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    const QFunctionPointer factory = library.resolve("createStitchThumb");
    if (factory == nullptr)
        throw ThumbnailLibraryError(library.errorString().toStdString());
    return reinterpret_cast<decltype(&createStitchThumb)>(factory);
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
