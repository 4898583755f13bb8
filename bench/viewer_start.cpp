#include <optional>

#include <QCoreApplication>

#include "bench/support.h"
#include "platform/desktop/window_messages.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/locations.h"
#include "tests/support/virtual_screen.h"

// Last, because its macros would rename parts of Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace zandor;

namespace {

/// Asks the X server directly, since starting a tool for each look would take longer than the start.
class ActiveWindow {
public:
    ActiveWindow() = default;
    ActiveWindow(const ActiveWindow&) = delete;
    ActiveWindow& operator=(const ActiveWindow&) = delete;
    ~ActiveWindow() { XCloseDisplay(display_); }

    bool exists() const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long rest = 0;
        unsigned char* value = nullptr;
        XGetWindowProperty(display_, DefaultRootWindow(display_), property_, 0, 1, False, XA_WINDOW, &type,
                           &format, &count, &rest, &value);
        const bool found = count == 1 && *reinterpret_cast<Window*>(value) != None;
        XFree(value);
        return found;
    }

    /// The window manager goes on naming the last window after it has gone.
    void forget() const {
        XDeleteProperty(display_, DefaultRootWindow(display_), property_);
        XSync(display_, False);
    }

private:
    Display* display_ = XOpenDisplay(nullptr);
    Atom property_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
};

void require(bool condition) {
    if (!condition)
        throw std::runtime_error("the window did not become usable");
}

/// Until the program's window has the focus and its event loop has answered twice, which it can only
/// do after painting the window.
double secondsToUsable(const Path& program) {
    const ActiveWindow active;
    std::optional<test::BackgroundProcess> process;
    const auto start = [&] {
        process.emplace(program);
        require(test::eventually([&] { return active.exists(); }));
        for (int round = 0; round < 2; ++round)
            require(platform::sendWindowMessage("TTZDV", {}));
    };
    return bench::secondsOf(start, 9, [&] {
        process.reset();
        active.forget();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const test::FreshHome home;
    const QCoreApplication application(argc, argv);
    test::install();
    const test::VirtualScreen screen;

    bench::Report report;
    report.ratio("stitchview: start to usable window / empty window with database",
                 secondsToUsable(test::builtFile("stitchview")),
                 secondsToUsable(platform::programFile().parent_path() / "empty_window"), 3);
    return report.exitCode();
}
