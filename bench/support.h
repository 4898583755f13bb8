#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Every figure is a ratio to a yardstick timed in the same run, so it holds on any machine.
namespace zandor::bench {

/// The shortest wall time of `rounds` runs of `work`, in seconds. `prepare` runs, untimed, before each.
double secondsOf(const std::function<void()>& work, int rounds = 9,
                 const std::function<void()>& prepare = {});

/// The common yardstick: one thread reads these ".dst" files and sums their moves through lookup tables.
void runBareLoop(std::span<const Path> files);
/// Its shortest time, as secondsOf() finds it.
double bareLoopSeconds(std::span<const Path> files);

/// One piece of work against the yardstick, in the round where their ratio was the median.
struct Paired {
    double seconds = 0;
    double yardstickSeconds = 0;
};

/// How pairedWithYardstick() times.
struct Pairing {
    int rounds = 15;
    /// The yardstick's time on each side of a piece of work is the shortest of this many runs.
    int yardstickRuns = 3;
    /// Runs, untimed, before each run of the work or the yardstick.
    std::function<void()> prepare = {};
};

/// Times each piece of work between runs of the yardstick, round after round, so that both meet the machine
/// in the same state, whatever other processes and changes of the clock's speed make of it. Answers one
/// figure a piece of work.
std::vector<Paired> pairedWithYardstick(std::span<const std::function<void()>> works,
                                        const std::function<void()>& yardstick, const Pairing& pairing = {});

/// The most memory that this process has held so far.
double peakMegabytes();

/// Prints figures beside their limits, and remembers whether one was over.
class Report {
public:
    void ratio(std::string_view what, double seconds, double yardstickSeconds, double limit);
    void amount(std::string_view what, double value, double limit, std::string_view unit);

    int exitCode() const { return overLimit_ ? 1 : 0; }

private:
    void print(std::string_view what, double value, double limit, std::string_view unit,
               std::string_view detail);

    bool overLimit_ = false;
};

}  // namespace zandor::bench
