#include "tests/viewer/viewer_fixture.h"

#include "tests/support/locations.h"
#include "thumbnail/host/thumbnail_library.h"
#include "viewer/startup/viewer.h"

namespace zandor::test {

ViewerTest::ViewerTest()
    : folders(install()), thumbnails_(std::make_unique<ThumbnailLibrary>(builtFile("libtsembzd.so"))) {}

ViewerTest::~ViewerTest() = default;

void ViewerTest::start(const Path& design) {
    quit();
    viewer_ = std::make_unique<Viewer>(folders, *thumbnails_, surroundings);
    if (!viewer_->start(design))
        throw std::runtime_error("the viewer did not start");
    // The off-screen platform's screen is smaller than any shop's.
    window().setWindowState(Qt::WindowNoState);
    window().resize(1280, 720);
    showAndActivate(window());
}

void ViewerTest::quit() {
    if (viewer_)
        window().close();
    viewer_.reset();
}

QWidget& ViewerTest::window() const {
    return viewer_->window();
}

const ViewerContext& ViewerTest::context() const {
    return viewer_->context();
}

void ViewerTest::select(const Path& design) const {
    context().design.SetFileName(design);
}

Path writeDesign(const Path& name, const DesignShape& shape) {
    const DesignBuilder design = designOf(shape);
    return writeFile(name, platform::upperExtension(name) == ".PES" ? design.pes() : design.dst());
}

}  // namespace zandor::test
