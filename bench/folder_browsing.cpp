#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include "bench/support.h"
#include "bench/viewer_bench.h"
#include "tests/support/design_builder.h"

using namespace zandor;

namespace {

constexpr int kThumbnailTab = 1;

std::vector<Path> writeDesigns(const Path& folder, unsigned count) {
    std::vector<Path> files;
    for (unsigned seed = 1; seed <= count; ++seed) {
        const test::DesignShape shape{
            .stitches = 20'000, .blocks = 5, .width = 1000, .height = 800, .seed = seed};
        files.push_back(
            test::writeFile(folder / (std::to_string(seed) + ".dst"), test::designOf(shape).dst()));
    }
    return files;
}

class Browser {
public:
    explicit Browser(const bench::RunningViewer& viewer) : viewer_(viewer) {
        find<QTabWidget>("PageControl").setCurrentIndex(kThumbnailTab);
    }

    /// From opening the folder until its first screen is painted, and with `wholly` until it is all listed.
    double secondsToOpen(const std::vector<Path>& files, bool wholly) {
        const auto open = [&] {
            viewer_.context().folder.SetPathName(files.front().parent_path());
            runUntil([&] {
                const bool fillsTheScreen = scrollBar().maximum() > 0;
                return (wholly ? listed() == std::ssize(files) : fillsTheScreen) &&
                       viewer_.hasPainted("sbLirse");
            });
        };
        return bench::secondsOf(open, 7, [&] { forget(files); });
    }

    void scrollToTheEnd() {
        while (scrollBar().value() < scrollBar().maximum()) {
            scrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
            runUntil([this] { return viewer_.hasPainted("sbLirse"); });
        }
    }

    double longestPauseSeconds() const { return static_cast<double>(longestPause_) / 1e9; }

private:
    template <class Widget>
    Widget& find(const char* name) const {
        return *viewer_.window().findChild<Widget*>(name);
    }

    QScrollBar& scrollBar() const { return *find<QAbstractScrollArea>("sbLirse").verticalScrollBar(); }
    int listed() const { return find<QAbstractItemView>("FileListBox").model()->rowCount(); }

    /// Leaves the folder and gives its files a new stamp, so that no cache answers.
    void forget(const std::vector<Path>& files) {
        viewer_.context().folder.SetPathName(test::home());
        runUntil([this] { return listed() == 0; });
        for (const Path& file : files)
            std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now());
    }

    /// Runs the event loop, and notes the longest time in which it could not have answered the user.
    void runUntil(const std::function<bool()>& done) {
        QTimer heartbeat;
        heartbeat.start(1);
        do {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            longestPause_ = std::max(longestPause_, turn.nsecsElapsed());
        } while (!done());
        bench::RunningViewer::settle();
    }

    const bench::RunningViewer& viewer_;
    qint64 longestPause_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const bench::RunningViewer viewer(argc, argv);
    const std::vector<Path> folder = writeDesigns("2000", 2000);
    const std::vector<Path> doubled = writeDesigns("4000", 4000);
    const double bareLoop = bench::bareLoopSeconds(folder);

    bench::Report report;
    Browser browser(viewer);
    report.ratio("stitchview: first screen of 2,000 designs / bare loop",
                 browser.secondsToOpen(folder, false), bareLoop, 4);
    const double whole = browser.secondsToOpen(folder, true);
    browser.scrollToTheEnd();
    report.amount("stitchview: peak memory after scrolling through them", bench::peakMegabytes(), 300, "MB");
    report.ratio("stitchview: longest pause of the window meanwhile / bare loop",
                 browser.longestPauseSeconds(), bareLoop, 1);
    report.ratio("stitchview: 4,000 designs listed and shown / 2,000", browser.secondsToOpen(doubled, true),
                 whole, 2.3);
    return report.exitCode();
}
