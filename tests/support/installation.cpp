#include "tests/support/installation.h"

#include "common/data/connection.h"
#include "common/data/engine.h"
#include "install/installer.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "tests/support/locations.h"

namespace zandor::test {

Common install() {
    Common folders = installSuite(builtFile(""));
    // The engine keeps the first lock folder that it was given, so that must outlive each test's home.
    static const platform::TemporaryFolder locks("/tmp");
    if (const Path link = lockFolder(databaseFile(folders)); !platform::folderExists(link))
        std::filesystem::create_directory_symlink(locks.path(), link);
    return folders;
}

Common moveInstallDir(const Path& folder) {
    const Path engine = engineFolder(Common::fixFolders());
    platform::makeFolders(folder);
    platform::openRegistry(platform::RegistryRoot::CurrentUser)
        .writeText(kViewerRegistryKey, kInstallDirValue, folder.string());
    Common folders = Common::fixFolders();
    std::filesystem::create_directory_symlink(engine, engineFolder(folders));
    return folders;
}

void connect(Connection& connection) {
    const Common folders = Common::fixFolders();
    connection.SetDatabase(databaseFile(folders));
    connection.SetClientLibrary(engineFolder(folders));
    connection.open();
}

QStringList sql(const QString& statement) {
    Connection connection;
    connect(connection);
    QStringList rows;
    for (const Row& row : connection.execute(statement))
        rows << QVariant(row).toStringList().join('|');
    return rows;
}

}  // namespace zandor::test
