#include <functional>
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

/// Rounds of starts, the viewer's and the empty window's in turn; the figure is the round of median ratio.
/// Now and then the machine's other work slows a start by as much as the start itself takes.
constexpr int kRounds = 21;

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

/// Starts one program at a time.
class Starts {
public:
    /// Until the program's window has the focus and its event loop has answered twice, which it can only
    /// do after painting the window.
    void untilUsable(const Path& program) {
        process_.emplace(program);
        require(test::eventually([this] { return active_.exists(); }));
        for (int round = 0; round < 2; ++round)
            require(platform::sendWindowMessage("TTZDV", {}));
    }

    /// Ends the program started last, and waits for its end, which is no part of the next start.
    void endLast() {
        process_.reset();
        active_.forget();
    }

private:
    ActiveWindow active_;
    std::optional<test::BackgroundProcess> process_;
};

}  // namespace

int main(int argc, char** argv) {
    const test::FreshHome home;
    const QCoreApplication application(argc, argv);
    test::install();
    const test::VirtualScreen screen;

    Starts starts;
    const Path viewer = test::builtFile("stitchview");
    const Path emptyWindow = platform::programFile().parent_path() / "empty_window";
    const std::function<void()> viewerStart[] = {[&] { starts.untilUsable(viewer); }};
    const auto emptyWindowStart = [&] { starts.untilUsable(emptyWindow); };
    // Each start takes tens of milliseconds, which an interruption does not hide, and the shortest of several
    // empty windows would set the viewer's every start against the empty window's luckiest.
    const bench::Pairing pairing{.rounds = kRounds, .yardstickRuns = 1, .prepare = [&] { starts.endLast(); }};
    const bench::Paired figure = bench::pairedWithYardstick(viewerStart, emptyWindowStart, pairing).front();
    starts.endLast();

    bench::Report report;
    report.ratio("stitchview: start to usable window / empty window with database", figure.seconds,
                 figure.yardstickSeconds, 3);
    return report.exitCode();
}
