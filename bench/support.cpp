#include "bench/support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

void runBareLoop(std::span<const Path> files) {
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
}

double bareLoopSeconds(std::span<const Path> files) {
    return secondsOf([files] { runBareLoop(files); });
}

std::vector<Paired> pairedWithYardstick(std::span<const std::function<void()>> works,
                                        const std::function<void()>& yardstick, const Pairing& pairing) {
    const auto timed = [&pairing](const std::function<void()>& work) {
        if (pairing.prepare)
            pairing.prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // A short yardstick is easily caught by an interruption, and its first run after the work by caches
    // that the work has filled with its own data.
    const auto yardstickSeconds = [&] {
        double shortest = std::numeric_limits<double>::infinity();
        for (int run = 0; run < pairing.yardstickRuns; ++run)
            shortest = std::min(shortest, timed(yardstick));
        return shortest;
    };

    // A round that is not counted, for the first touch of code, data and files.
    for (const auto& work : works)
        timed(work);
    timed(yardstick);
    std::vector<std::vector<Paired>> kept(works.size());
    double before = yardstickSeconds();
    for (int round = 0; round < pairing.rounds; ++round) {
        for (std::size_t piece = 0; piece < works.size(); ++piece) {
            const double seconds = timed(works[piece]);
            const double after = yardstickSeconds();
            kept[piece].push_back({seconds, (before + after) / 2});
            before = after;
        }
    }

    std::vector<Paired> figures;
    for (std::vector<Paired>& pairs : kept) {
        const auto middle = pairs.begin() + std::ssize(pairs) / 2;
        std::nth_element(pairs.begin(), middle, pairs.end(), [](const Paired& a, const Paired& b) {
            return a.seconds / a.yardstickSeconds < b.seconds / b.yardstickSeconds;
        });
        figures.push_back(*middle);
    }
    return figures;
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
