#pragma once

#include <functional>

#include "common/folders.h"

class QSqlDatabase;
class QSqlDriver;

// The embedded Firebird engine. Its folder, which install/database.cmake lays out, holds the settings
// that let several programs share one file.
namespace zandor {

inline constexpr char kEngineDriver[] = "QIBASE";

inline Path databaseFile(const Common& folders) {
    return folders.CommonDataDir / "TSZDDB.FDB";
}

inline Path engineFolder(const Common& folders) {
    return folders.installed("firebird");
}

/// Programs that share a file must meet in one lock folder, so it goes by the file alone.
inline Path lockFolder(const Path& database) {
    return database.parent_path() / "locks";
}

/// Whether the client library, the engine, its messages, character sets and settings are all there.
bool engineIsComplete(const Path& folder);

/// Says where the engine and its locks are. The client library asks once, at the process's first connection.
void selectEngine(const Path& folder, const Path& database);

/// QSqlDatabase::open(), but the program keeps its own handling of signals.
bool attach(QSqlDatabase& database);

/// Runs `work`, and makes a statement of it fail that is still waiting after a few seconds.
void limitWaiting(const QSqlDriver& connection, const std::function<void()>& work);

}  // namespace zandor
