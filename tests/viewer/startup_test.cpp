#include "platform/ini_file.h"
#include "tests/support/locations.h"
#include "tests/support/virtual_screen.h"
#include "tests/support/web_server.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/startup/program.h"

namespace zandor::test {
namespace {

using ViewerStart = ViewerTest;

constexpr char kCaption[] = "^Tarvo  Zandor Viewer$";

TEST_F(ViewerStart, EndsAfterOneMessageWithoutTheDatabaseOrItsEngine) {
    const Path database = folders.CommonDataDir / "TSZDDB.FDB";
    folders.InstallDir = home();
    dialogs.expectMessage("Arquivo do servidor de banco de dados não encontrado na pasta do sistema!");
    EXPECT_THROW(start(), std::runtime_error);
    EXPECT_FALSE(window().isVisible());

    std::filesystem::remove(database);
    dialogs.expectMessage("O arquivo do banco de dados não encontrado na pasta do sistema!");
    EXPECT_THROW(start(), std::runtime_error);
    EXPECT_FALSE(platform::fileExists(database));
}

TEST_F(ViewerStart, EndsWithoutTheThumbnailControl) {
    // No library lies beside this test program.
    dialogs.expectMessage("Problema no registro do aplicativo! A inicialização será abortada.");
    EXPECT_NE(runStitchview(""), 0);
}

TEST_F(ViewerStart, ReportsAnIncompleteProfileAndGoesOn) {
    platform::installationSettings().writeText("profile", "CEP", "");
    dialogs.expectMessage("CEP");
    start(writeDesign("a.dst"));
    EXPECT_EQ(text("EditPontos"), "1000");
}

TEST_F(ViewerStart, OffersANewerVersion) {
    MakerSite site;
    site.answer(MakerSite::kVersionFile, {{"99.00.00.00"}});
    folders = moveInstallDir(home() / "programas");
    const RecordingProgram updateprobe(folders.InstallDir / "updateprobe");
    surroundings.online = [] { return true; };

    dialogs.expectMessage("Há uma nova atualização para o Tarvo Zandor Viewer", "Sim");
    start();
    EXPECT_TRUE(eventually([&] { return !updateprobe.arguments().empty(); }));
}

TEST_F(ViewerStart, TheBuiltProgramRunsOnceAndShowsItsArgument) {
    const VirtualScreen screen;
    const Path design = folders.CommonDataDir / "Exemplos/Mandala.dst";
    BackgroundProcess first(builtFile("stitchview"), {toText(design)});
    const QString id = screen.awaitWindow(kCaption);
    const auto isInFront = [&] { return screen.xdotool({"getactivewindow"}) == id; };
    ASSERT_TRUE(eventually(isInFront));

    BackgroundProcess other(builtFile("quickview"));
    screen.pressKeys("^Tarvo Zandor Viw$", {"F5"});
    EXPECT_EQ(run(builtFile("stitchview"), {"--folders"}).exitCode, 0);
    EXPECT_TRUE(eventually(isInFront));

    screen.pressKeys(kCaption, {"alt+F4"});
    EXPECT_EQ(first.awaitExit(), 0);
    const platform::IniFile placement(folders.UserDataDir / "stitchview.ini");
    EXPECT_THAT(placement.text("MainForm", "LMDShellFolder.RootFolder"), testing::HasSubstr("Exemplos"));
}

TEST_F(ViewerStart, TheBuiltProgramOpensADesignWhoseNameIsNotUtf8AndKeepsItsFolder) {
    const Path folder = home() / "CORA\xC7\xC3O";  // as old media wrote it
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(folders.CommonDataDir / "Exemplos/Mandala.dst", folder / "CORA\xC7\xC3O.dst");
    const VirtualScreen screen;
    // A QProcess hands its arguments on as UTF-8, so the shell makes the name's bytes.
    BackgroundProcess viewer("sh",
                             {"-c", R"sh(exec "$0" "$HOME/$(printf 'CORA\307\303O/CORA\307\303O.dst')")sh",
                              toText(builtFile("stitchview"))});
    screen.pressKeys(kCaption, {"alt+F4"});
    EXPECT_EQ(viewer.awaitExit(), 0);
    const platform::IniFile placement(folders.UserDataDir / "stitchview.ini");
    EXPECT_EQ(placement.text("MainForm", "LMDShellFolder.RootFolder"), (folder / "").native());
}

TEST_F(ViewerStart, TheBuiltProgramStartsAgainAfterACrashAndKnowsTheDiagnosticWord) {
    const VirtualScreen screen;
    BackgroundProcess crashing(builtFile("stitchview"));
    screen.awaitWindow(kCaption);
    crashing.kill();
    crashing.awaitExit();

    BackgroundProcess next(builtFile("stitchview"), {"--folders"});
    // A box without a caption goes by the program's name.
    ASSERT_TRUE(eventually([&] {
        return screen.xdotool({"getactivewindow", "getwindowname"}) == "stitchview";
    }));
    screen.xdotool({"key", "Return"});
    screen.pressKeys(kCaption, {"alt+F4"});
    EXPECT_EQ(next.awaitExit(), 0);
}

}  // namespace
}  // namespace zandor::test
