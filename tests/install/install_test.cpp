#include <gmock/gmock.h>

#include "common/association.h"
#include "common/data/engine.h"
#include "common/data/local_database.h"
#include "design/palette.h"
#include "platform/desktop/qt_text.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "stitchdisc/com/registration.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/locations.h"
#include "tests/support/processes.h"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::ElementsAre;

int runInstaller(const Path& programs = builtFile("")) {
    return run(INSTALLER, {toText(programs)}).exitCode;
}

/// What the program's desktop entry starts, be it through a link.
Path startedBy(const std::string& program) {
    const platform::IniFile entry(home() / ".local/share/applications" / ("zandor-" + program + ".desktop"));
    const std::string command = entry.text("Desktop Entry", "Exec");
    const Path file = command.substr(0, command.find(' '));
    return fs::is_symlink(file) ? fs::read_symlink(file) : file;
}

std::string databasePassword() {
    return platform::installationSettings().text("database", "password");
}

TEST(Installer, GivesANewUserEverythingAndKeepsTheSecretsPrivate) {
    ASSERT_EQ(runInstaller(), 0);
    const Common folders = Common::fixFolders();
    EXPECT_TRUE(fs::equivalent(folders.InstallDir, builtFile("")));
    EXPECT_TRUE(engineIsComplete(engineFolder(folders)));
    EXPECT_THAT(namesIn(folders.CommonDataDir),
                ElementsAre("Exemplos", "Paleta.bin", "TSZDDB.FDB", "installation.ini"));
    EXPECT_EQ(namesIn(folders.CommonDataDir / "Exemplos"), namesIn(sourceFile("install/examples")));
    EXPECT_EQ(decodePaletteFile(platform::readFile(folders.CommonDataDir / "Paleta.bin")), builtInPalette());
    for (const Path& file : {databaseFile(folders), platform::installationSettings().path()})
        EXPECT_EQ(fs::status(file).permissions(), fs::perms{0600}) << file;
    EXPECT_EQ(platform::installationSettings().find("server", "host"), "");

    const Path entry = home() / ".local/share/applications/zandor-pricesetup.desktop";
    EXPECT_EQ(startedBy("pricesetup"), folders.installed("pricesetup"));
    EXPECT_EQ(run("desktop-file-validate", {toText(entry)}).exitCode, 0);

    const std::string password = databasePassword();
    fs::remove(platform::installationSettings().path());
    ASSERT_EQ(runInstaller(), 0);
    EXPECT_GE(password.size(), 16U);
    EXPECT_NE(databasePassword(), password);
}

TEST(Installer, RunAgainKeepsWhatTheShopChanged) {
    const Common folders = install();
    sql("update PRECO_BASE set PRECO_MIL_PONTOS = 9 where ID = 1");
    platform::installationSettings().writeText("profile", "NOME", "Minha loja");
    const std::string settings = readText(platform::installationSettings().path());
    const Path example = folders.CommonDataDir / "Exemplos" / namesIn(sourceFile("install/examples")).front();
    fs::remove(example);
    fs::remove(folders.CommonDataDir / "Paleta.bin");

    ASSERT_EQ(runInstaller(), 0);
    EXPECT_THAT(sql("select PRECO_MIL_PONTOS from PRECO_BASE where ID = 1"), ElementsAre("9"));
    EXPECT_EQ(readText(platform::installationSettings().path()), settings);
    EXPECT_FALSE(fs::exists(example));
    EXPECT_TRUE(fs::exists(folders.CommonDataDir / "Paleta.bin"));
}

TEST(Installer, RunAgainFollowsTheProgramsToTheirNewFolder) {
    const Common before = install();
    ASSERT_EQ(runInstaller(), 0);
    EXPECT_EQ(stitchdisc::registeredServer(), before.installed("libstitchdisc.so"));
    EXPECT_EQ(startedBy("quickview"), "");

    RegisterFileAssociation(before.installed("quickview"));
    const std::string ownChoice = "[Default Applications]\napplication/x-embroidery-pes=editor.desktop\n";
    const Path defaults = writeFile(".config/mimeapps.list", ownChoice);
    platform::makeFolders(home() / "mudança feita");
    const Path moved = fs::canonical(home() / "mudança feita");
    ASSERT_EQ(runInstaller(moved), 0);

    EXPECT_EQ(Common::fixFolders().InstallDir, moved);
    EXPECT_EQ(stitchdisc::registeredServer(), moved / "libstitchdisc.so");
    for (const std::string program : {"stitchview", "quickview"})
        EXPECT_EQ(startedBy(program), moved / program);
    EXPECT_THAT(readText(platform::openRegistry(platform::RegistryRoot::ClassesRoot).path()),
                testing::Not(testing::HasSubstr(before.InstallDir.string())));
    EXPECT_EQ(readText(defaults), ownChoice);
}

TEST(Installer, SaysSoWhenItCannotWrite) {
    writeFile(".local/share/Tarvo Sistem", "a file in the folder's place");
    EXPECT_EQ(runInstaller(), 1);
}

TEST(StartingRows, EveryMachineHasItsNeedlesAndHoopsFromSmallToLarge) {
    install();
    TfbDM fbDM;
    connect(fbDM.Conexao);
    fbDM.Equip.open();
    EXPECT_EQ(fbDM.Equip.rowCount(), std::ssize(kMachineIds));
    for (const int id : kMachineIds) {
        ASSERT_TRUE(fbDM.Equip.locate("ID", id)) << id;
        EXPECT_EQ(fbDM.Equip.field("NAGULHAS").integer(), id == 101 ? 10 : id == 64 ? 6 : 1) << id;
        fbDM.ActiveModelo(fbDM.Equip.field("MODELO").text());
        int area = 0;
        for (; !fbDM.Bastidor.eof(); fbDM.Bastidor.next()) {
            const int smaller =
                std::exchange(area, fbDM.BastidorLARGURA.integer() * fbDM.BastidorALTURA.integer());
            EXPECT_GT(area, smaller) << id;
        }
        EXPECT_GT(area, 0) << id;
    }
}

}  // namespace
}  // namespace zandor
