#include "install/installer.h"

#include <QUuid>

#include "common/association.h"
#include "common/data/engine.h"
#include "design/palette.h"
#include "platform/desktop/desktop_entries.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "stitchdisc/com/registration.h"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using namespace platform;

constexpr struct {
    const char* program;
    const char* name;
} kMenuEntries[] = {{"stitchview", "Tarvo Zandor Viewer"},
                    {"pricesetup", "Tarvo Zandor - Configurações"},
                    {"modelsetup", "Tarvo Zandor - Ativar modelo"},
                    {"updateprobe", "Tarvo Zandor - Atualizar"}};

Path shipped(const Path& name) {
    return Path(ZANDOR_INSTALL_FILES) / name;
}

/// A link counts even while its target is away, as on a drive that is not mounted.
bool isTaken(const Path& path) {
    return fs::exists(fs::symlink_status(path));
}

/// The database holds the mail password and the settings hold others, so both are private.
void installPrivateFile(const Path& from, const Path& to) {
    if (!isTaken(to))
        replaceFile(to, readFile(from), Readers::OwnerOnly);
}

void installSettings() {
    installPrivateFile(shipped("installation.ini"), installationSettings().path());
    if (IniFile settings = installationSettings(); settings.text("database", "password").empty())
        settings.writeText("database", "password", QUuid::createUuid().toString(QUuid::Id128).toStdString());
}

void installPalette(const Path& file) {
    if (!isTaken(file))
        replaceFile(file, encodePaletteFile(builtInPalette()));
}

/// All or nothing, and only once: examples that the shop has changed or deleted do not come back.
void installExamples(const Path& folder) {
    if (isTaken(folder))
        return;
    const TemporaryFolder draft(folder.parent_path());
    fs::copy(shipped("examples"), draft.path() / "examples", fs::copy_options::recursive);
    fs::rename(draft.path() / "examples", folder);
}

}  // namespace

Common installSuite(const Path& programs) {
    // Without a home folder everything would land in the working folder.
    if (GetAppDataFolder().empty() || GetCommonAppDataFolder().empty())
        throw FileError("$HOME", std::errc::no_such_file_or_directory);
    openRegistry(RegistryRoot::CurrentUser)
        .writeText(kViewerRegistryKey, kInstallDirValue, fs::canonical(programs).string());

    Common folders = Common::fixFolders();
    makeFolders(folders.CommonDataDir);
    makeFolders(folders.UserDataDir);
    installSettings();
    installPrivateFile(ZANDOR_STARTING_DATABASE, databaseFile(folders));
    installPalette(folders.CommonDataDir / kPaletteFileName);
    installExamples(folders.CommonDataDir / "Exemplos");
    stitchdisc::registerServer(folders.installed("libstitchdisc.so"));
    return folders;
}

void installMenuEntries(const Common& folders) {
    const std::string icon = "zandor";
    installIcon(icon, readFile(shipped("zandor.svg")));
    for (const auto& [program, name] : kMenuEntries)
        installDesktopEntry({std::string("zandor-") + program, name, folders.installed(program), icon});
    updateFileAssociation(folders.installed("quickview"));
}

}  // namespace zandor
