#include "bench/support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>

#include "codecs/dst_record.h"

namespace zandor::bench {
namespace {

class ShortestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                seconds = std::min(seconds, run.real_accumulated_time);
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

}  // namespace

double secondsOf(const std::function<void()>& work, int rounds, const std::function<void()>& prepare) {
    const auto round = [&](benchmark::State& state) {
        if (prepare)
            prepare();
        while (state.KeepRunning())
            work();
    };
    benchmark::RegisterBenchmark("work", round)->Iterations(1)->Repetitions(rounds)->UseRealTime();
    ShortestRun shortest;
    benchmark::RunSpecifiedBenchmarks(&shortest);
    benchmark::ClearRegisteredBenchmarks();
    return shortest.seconds;
}

double bareLoopSeconds(std::span<const Path> files) {
    return secondsOf([files] {
        for (const Path& file : files) {
            const Bytes bytes = platform::readFile(file);
            int x = 0;
            int y = 0;
            for (std::size_t at = codecs::kDstHeaderSize; at + 3 <= bytes.size(); at += 3) {
                const auto [dx, dy] = codecs::DecodeDstRecord(bytes[at], bytes[at + 1], bytes[at + 2]);
                x += dx;
                y += dy;
            }
            benchmark::DoNotOptimize(x + y);
        }
    });
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    if (!(status >> kilobytes))
        throw std::runtime_error("the kernel does not tell the peak memory");
    return kilobytes / 1024;
}

void Report::ratio(std::string_view what, double seconds, double yardstickSeconds, double limit) {
    char detail[64];
    std::snprintf(detail, sizeof detail, "  (%.2f ms against %.2f ms)", seconds * 1000,
                  yardstickSeconds * 1000);
    print(what, seconds / yardstickSeconds, limit, "x", detail);
}

void Report::amount(std::string_view what, double value, double limit, std::string_view unit) {
    print(what, value, limit, unit, "");
}

void Report::print(std::string_view what, double value, double limit, std::string_view unit,
                   std::string_view detail) {
    const bool within = value <= limit;
    overLimit_ |= !within;
    std::printf("%-4s %-66s %7.2f %-2s limit %5g%s\n", within ? "ok" : "OVER", std::string(what).c_str(),
                value, std::string(unit).c_str(), limit, std::string(detail).c_str());
    std::fflush(stdout);
}

}  // namespace zandor::bench
