#include "common/data/engine.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include <QLibrary>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace zandor {
namespace {

constexpr std::array kEngineFiles{"lib/libfbclient.so.2",   "firebird.msg",      "firebird.conf",
                                  "plugins/libEngine12.so", "intl/libfbintl.so", "intl/fbintl.conf"};

constexpr std::chrono::seconds kLongestWait{3};

enum class Cancelling : unsigned short { Disable = 1, Enable = 2, Raise = 3 };

/// The client's fb_cancel_operation. It is looked up rather than linked, so that a program without
/// the client library still starts and can say so.
void cancelOperation(QVariant connectionHandle, Cancelling option) {
    using Function = std::intptr_t (*)(std::intptr_t* status, void* handle, Cancelling option);
    static const auto function =
        reinterpret_cast<Function>(QLibrary::resolve("fbclient", 2, "fb_cancel_operation"));
    std::array<std::intptr_t, 20> status{};
    if (function != nullptr)
        function(status.data(), connectionHandle.data(), option);
}

}  // namespace

bool engineIsComplete(const Path& folder) {
    const auto isThere = [&folder](const char* name) { return platform::fileExists(folder / name); };
    return !folder.empty() && std::ranges::all_of(kEngineFiles, isThere) &&
           QSqlDatabase::isDriverAvailable(kEngineDriver);
}

void selectEngine(const Path& folder, const Path& database) {
    const Path locks = lockFolder(database);
    platform::makeFolders(locks);
    // The engine reads file names by the C library's locale, and unless that is UTF-8 refuses /home/joão.
    if (MB_CUR_MAX == 1)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    qputenv("FIREBIRD", std::filesystem::canonical(folder).c_str());
    qputenv("FIREBIRD_LOCK", std::filesystem::canonical(locks).c_str());
}

bool attach(QSqlDatabase& database) {
    // The library takes these signals over, to call exit() on a thread of its own while ours run on.
    // Every post is committed already, so the plain end is the safe one.
    const auto onInterrupt = std::signal(SIGINT, SIG_DFL);
    const auto onTerminate = std::signal(SIGTERM, SIG_DFL);
    const bool opened = database.open();
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onTerminate);
    return opened;
}

// Qt's driver starts only transactions that wait for a lock for ever, so another thread breaks the wait off.
void limitWaiting(const QSqlDriver& connection, const std::function<void()>& work) {
    const QVariant handle = connection.handle();
    // Runs after the watchdog has ended: a cancellation that came too late must not hit the next statement.
    const auto forgetCancellation = qScopeGuard([&handle] {
        cancelOperation(handle, Cancelling::Disable);
        cancelOperation(handle, Cancelling::Enable);
    });
    const std::jthread watchdog([&handle](const std::stop_token& done) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any alarm;
        while (!alarm.wait_for(lock, done, kLongestWait, [&done] { return done.stop_requested(); }))
            cancelOperation(handle, Cancelling::Raise);
    });
    work();
}

}  // namespace zandor
