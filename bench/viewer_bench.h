#pragma once

#include <QAbstractEventDispatcher>

#include "common/windows/application.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/locations.h"
#include "tests/support/off_screen.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "thumbnail/host/thumbnail_library.h"
#include "viewer/startup/viewer.h"

namespace zandor::bench {

/// The real viewer, started off screen on an installation of its own.
class RunningViewer {
public:
    RunningViewer(int& argc, char** argv)
        : application_(argc, argv),
          thumbnails_(test::builtFile("libtsembzd.so")),
          viewer_(test::install(), thumbnails_) {
        if (!viewer_.start({}))
            throw std::runtime_error("the viewer did not start");
        window().setWindowState(Qt::WindowNoState);
        window().resize(1280, 720);
        settle();
    }

    QWidget& window() const { return viewer_.window(); }
    const ViewerContext& context() const { return viewer_.context(); }

    /// Lets the window lay itself out and paint, until it has nothing left to do.
    static void settle() {
        while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
        }
    }

    /// Whether every design that can be seen in that part of the window has been painted.
    bool hasPainted(const QString& part) const {
        const auto pictures = window().findChild<QWidget*>(part)->findChildren<TEmbThumbnail*>();
        return std::ranges::all_of(pictures, [](const TEmbThumbnail* picture) {
            return picture->isPictureReady() || picture->visibleRegion().isEmpty();
        });
    }

private:
    struct OffScreenHome : test::FreshHome {
        OffScreenHome() { test::showWindowsOffScreen(); }
    };

    OffScreenHome home_;
    Application application_;
    ThumbnailLibrary thumbnails_;
    Viewer viewer_;
};

}  // namespace zandor::bench
