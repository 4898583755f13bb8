#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/files.h"

// Every figure is a ratio to a yardstick timed in the same run, so it holds on any machine.
namespace zandor::bench {

/// The shortest wall time of `rounds` runs of `work`, in seconds. `prepare` runs, untimed, before each.
double secondsOf(const std::function<void()>& work, int rounds = 9,
                 const std::function<void()>& prepare = {});

/// The common yardstick: one thread reads these ".dst" files and sums their moves through lookup tables.
double bareLoopSeconds(std::span<const Path> files);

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
