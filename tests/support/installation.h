#pragma once

#include <QStringList>

#include "common/folders.h"

namespace zandor {
class Connection;
}

// The suite, installed into the test's home. Link `installation_support`; a test that opens the
// database needs an application object (WINDOWS).
namespace zandor::test {

/// Installs as `./run.sh --setup` does, with the built programs' folder as the install folder.
/// install/starting_rows.sql says what the database holds, and install/installation.ini the settings.
Common install();

/// Makes `folder` the install folder, with the database engine but no program in it, for a test
/// that puts stand-ins there.
Common moveInstallDir(const Path& folder);

/// Opens `connection`, such as `fbDM.Conexao`, on the installed database.
void connect(Connection& connection);

/// Runs and commits one statement, as another program would. Answers its rows, each with its values
/// joined by "|" and numbers written as in SQL: {"1|Normal|1.5"}.
QStringList sql(const QString& statement);

}  // namespace zandor::test
