#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace zandor::stitchdisc {

/// Lets the host's message loop run.
using Yield = std::function<void()>;

/// The time that the library waits by.
class Clock {
public:
    using Duration = std::chrono::steady_clock::duration;

    virtual ~Clock() = default;

    /// Waits for `isOver`, at most for `limit`, and keeps the host's window alive meanwhile.
    bool waitUntil(const std::function<bool()>& isOver, Duration limit, const Yield& yield) {
        constexpr std::chrono::milliseconds kSlice{10};
        for (const Duration end = now() + limit; !isOver(); sleep(kSlice)) {
            if (now() >= end)
                return false;
            yield();
        }
        return true;
    }

private:
    virtual Duration now() { return std::chrono::steady_clock::now().time_since_epoch(); }
    virtual void sleep(Duration duration) { std::this_thread::sleep_for(duration); }
};

}  // namespace zandor::stitchdisc
