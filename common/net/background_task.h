#pragma once

#include <functional>
#include <future>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

#include <QObject>

namespace zandor {

/// Runs one piece of work at a time on a thread of its own, so that a window stays alive meanwhile.
/// When the object goes, the work is stopped and nothing more is heard of it.
class BackgroundTask {
public:
    /// Calls `work(stop_token)` on the new thread, and then `done(result)` on this one, where
    /// `result.get()` gives the work's value or throws what it threw. Cancels earlier work first.
    template <class Work, class Done>
    void start(Work work, Done done) {
        using Result = std::invoke_result_t<Work, std::stop_token>;
        cancel();
        running_ = true;
        thread_ = std::jthread([this, work = std::move(work), done = std::move(done)](std::stop_token stop) {
            std::packaged_task<Result(std::stop_token)> task(work);
            const std::shared_future<Result> result = task.get_future();
            task(std::move(stop));
            post([this, done, result] {
                running_ = false;
                done(result);
            });
        });
    }

    /// For the work: has `step` called on the thread that started it.
    void post(std::function<void()> step);

    /// Asks the work to stop, waits for it, and drops what it has posted.
    void cancel();

    /// From start() until `done` is called.
    bool running() const { return running_; }

private:
    bool running_ = false;
    QObject mailbox_;
    std::jthread thread_;  // last, so that it ends before the mailbox goes
};

}  // namespace zandor
