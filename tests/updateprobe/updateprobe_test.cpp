#include <gmock/gmock.h>

#include <atomic>

#include <QProgressBar>

#include "platform/ini_file.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/locations.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/user.h"
#include "tests/support/virtual_screen.h"
#include "tests/support/web_server.h"
#include "tests/support/windows.h"
#include "updateprobe/update_window.h"

namespace zandor {
namespace {

using namespace test;
using namespace testing;

/// Large enough to arrive in several pieces, and a working program even when cut short.
const std::string kSetupProgram = "#!/bin/sh\ntouch \"$HOME/setup ran\"\n" + std::string(200'000, '#');

bool setupRan() {
    return platform::fileExists(home() / "setup ran");
}

/// Any program of the suite carries the same version as the viewer.
void installViewer() {
    platform::makeFolders(home() / "programs");
    std::filesystem::create_symlink(builtFile("updateprobe"), home() / "programs/stitchview");
}

struct Updateprobe : Test {
    Updateprobe() { site.answer(MakerSite::kVersionFile, {{"01.09.02.00\r\n"}}); }

    void start() {
        window.emplace(Common{.InstallDir = home() / "programs"}, MakerServer::fromInstallation(), [this] {
            ++onlineTests;
            return online.load();
        });
        showAndActivate(*window);
    }

    void startAndAwaitVersions() {
        start();
        ASSERT_TRUE(eventually([&] { return !text("BuildAtual").isEmpty(); }));
    }

    void leaveAndComeBack() {
        QWidget other;
        showAndActivate(other);
        showAndActivate(*window);
    }

    auto requestsFor(const std::string& target) const {
        return std::ranges::count(site.requests(), target, &WebRequest::target);
    }

    QString text(const char* name) const { return textOf(*window, name); }
    bool isIdle() const {
        return child(*window, "btnDownload").isEnabled() && child(*window, "btnExit").isEnabled() &&
               !child(*window, "pbFile").isVisible();
    }

    MakerSite site;
    ScriptedDialogs dialogs;
    std::atomic<bool> online = true;
    std::atomic<int> onlineTests = 0;
    std::optional<TFupdateprobe> window;
};

TEST_F(Updateprobe, ShowsBothVersionsAndAsksOnlyOnce) {
    installViewer();
    site.answer(MakerSite::kSetup, {{kSetupProgram}});
    site.answer(MakerSite::kVersionFile, {{.body = "01.09.02.00\r\n", .manner = WebAnswer::Silent}});
    start();
    ASSERT_TRUE(eventually([&] { return child(*window, "msgConsultando").isVisible(); }));

    site.release();
    ASSERT_TRUE(eventually([&] { return text("BuildAtual") == "01.09.02.00\r\n"; }));
    EXPECT_EQ(text("BuidInstalada"), PROJECT_VERSION);
    EXPECT_FALSE(child(*window, "msgConsultando").isVisible());

    leaveAndComeBack();
    window.reset();
    EXPECT_EQ(onlineTests, 1);
}

TEST_F(Updateprobe, AsksAtEachActivationUntilTheViewerIsThere) {
    online = false;
    startAndAwaitVersions();
    EXPECT_EQ(text("BuidInstalada"), "");

    installViewer();
    leaveAndComeBack();
    EXPECT_TRUE(eventually([&] { return requestsFor(MakerSite::kVersionFile) == 2; }));
    EXPECT_EQ(text("BuidInstalada"), PROJECT_VERSION);
}

TEST_F(Updateprobe, ShowsTheInstalledVersionWhateverTheServerDoes) {
    installViewer();
    site.answer(MakerSite::kVersionFile, {{"", 500}, {"01.09.02.00"}});
    dialogs.expectMessage("erro HTTP 500");
    start();
    EXPECT_EQ(text("BuidInstalada"), PROJECT_VERSION);
    ASSERT_TRUE(eventually([&] { return dialogs.allAnswered(); }));
    showAndActivate(*window);
    EXPECT_EQ(text("BuildAtual"), "");

    // The server may come back; asked again, it answers.
    leaveAndComeBack();
    EXPECT_TRUE(eventually([&] { return text("BuildAtual") == "01.09.02.00"; }));
    EXPECT_EQ(text("BuidInstalada"), PROJECT_VERSION);
}

TEST_F(Updateprobe, WithoutAServerSaysSoOnceAndShowsTheInstalledVersion) {
    installViewer();
    platform::installationSettings().writeText("server", "host", "");
    dialogs.expectWholeMessage("Nenhum servidor está configurado em installation.ini.");
    start();
    EXPECT_EQ(text("BuidInstalada"), PROJECT_VERSION);
    ASSERT_TRUE(eventually([&] { return dialogs.allAnswered(); }));

    leaveAndComeBack();
    window.reset();
    EXPECT_EQ(onlineTests, 1);
    EXPECT_TRUE(site.requests().empty());
}

TEST_F(Updateprobe, DoesNotAskAgainMerelyBecauseItsErrorBoxClosed) {
    site.answer(MakerSite::kVersionFile, {{"", 500}, {"01.09.02.00"}});
    dialogs.expectMessage("erro HTTP 500");
    window.emplace(Common(), MakerServer::fromInstallation(), [this] { return ++onlineTests < 0; });
    window->show();
    ASSERT_TRUE(eventually([&] { return dialogs.allAnswered(); }));
    showAndActivate(*window);
    window.reset();
    EXPECT_EQ(onlineTests, 1);
}

TEST_F(Updateprobe, StaysAliveThroughTheDownloadAndStartsTheSetup) {
    installViewer();
    site.answer(MakerSite::kSetup, {{.body = kSetupProgram, .manner = WebAnswer::HeldHalfway}});
    startAndAwaitVersions();
    click(*window, "btnDownload");

    const auto& bar = child<QProgressBar>(*window, "pbFile");
    ASSERT_TRUE(eventually([&] { return bar.isVisible() && 2 * (bar.value() + 1) >= bar.maximum(); }));
    EXPECT_EQ(text("Label1"), "Download em andamente, espere!");
    EXPECT_FALSE(child(*window, "btnDownload").isEnabled());
    EXPECT_FALSE(child(*window, "btnExit").isEnabled());

    site.release();
    ASSERT_TRUE(eventually(setupRan));
    EXPECT_TRUE(readText(platform::GetTempFolder() / "Setup_TZVR.exe") == kSetupProgram);
    EXPECT_EQ(text("Label1"), "Download Concluído!");
    EXPECT_TRUE(isIdle());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Updateprobe, AFailedDownloadStartsNothingAndLeavesNoFile) {
    CertificateAuthority stranger;
    WebServer impostor(stranger.issue());
    impostor.answer("/setup", {{kSetupProgram}});
    site.answer("/setup", {{kSetupProgram}});
    // The box speaks Portuguese only: libcurl's own words go to standard error.
    const struct {
        WebAnswer answer;
        const char* message;
        bool whole = true;
    } cases[] = {
        {{.body = kSetupProgram, .manner = WebAnswer::CutShort}, "A conexão com o servidor foi interrompida"},
        {{.body = kSetupProgram, .status = 500}, "O servidor respondeu com o erro HTTP 500."},
        {{.body = "<html>Arquivo não encontrado</html>"}, "não pôde ser executado", false},
        {{.status = 302, .location = "http://" + site.host() + "/setup"},
         "Falha na comunicação com o servidor"},
        {{.status = 302, .location = "https://" + impostor.host() + "/setup"},
         "O certificado do servidor não é confiável"},
    };
    installViewer();
    startAndAwaitVersions();
    for (const auto& [answer, message, whole] : cases) {
        const Path leftOver = writeFile(platform::GetTempFolder() / "Setup_TZVR.exe", kSetupProgram);
        std::filesystem::permissions(leftOver, std::filesystem::perms::owner_all);
        site.answer(MakerSite::kSetup, {{"the address answers"}, answer});
        whole ? dialogs.expectWholeMessage(message) : dialogs.expectMessage(message);
        click(*window, "btnDownload");

        ASSERT_TRUE(eventually([&] { return dialogs.allAnswered(); })) << message;
        EXPECT_TRUE(isIdle()) << message;
        EXPECT_EQ(text("Label1"), "") << message;
        EXPECT_FALSE(platform::fileExists(leftOver)) << message;
    }
    EXPECT_FALSE(setupRan());
}

TEST_F(Updateprobe, DownloadsNothingOffline) {
    online = false;
    installViewer();
    site.answer(MakerSite::kSetup, {{kSetupProgram}});
    startAndAwaitVersions();

    // A click counts only once the one before it has come to its end.
    ASSERT_TRUE(eventually([&] {
        click(*window, "btnDownload");
        return onlineTests >= 3;
    }));
    EXPECT_EQ(requestsFor(MakerSite::kSetup), 0);
    EXPECT_TRUE(isIdle());
}

TEST_F(Updateprobe, ClosingDuringTheDownloadLeavesNoFile) {
    installViewer();
    site.answer(MakerSite::kSetup, {{.body = kSetupProgram, .manner = WebAnswer::HeldHalfway}});
    startAndAwaitVersions();
    const auto before = namesIn(platform::GetTempFolder());
    click(*window, "btnDownload");
    ASSERT_TRUE(eventually([&] { return child<QProgressBar>(*window, "pbFile").value() > 0; }));

    window.reset();
    EXPECT_EQ(namesIn(platform::GetTempFolder()), before);
}

TEST(UpdateprobeProgram, AsksTheConfiguredServerAndEndsOnSair) {
    MakerSite site;
    site.answer(MakerSite::kVersionFile, {{"01.09.02.00"}});
    const VirtualScreen screen;
    BackgroundProcess program(builtFile("updateprobe"), {"open"});

    const QString caption = "^Tarvo - Zandor View \\[ Atualiza";
    screen.awaitWindow(caption);
    ASSERT_TRUE(eventually([&] {
        return std::ranges::any_of(site.requests(), [](const WebRequest& request) {
            return request.secure && request.target == MakerSite::kVersionFile;
        });
    }));
    screen.pressKeys(caption, {"Tab", "space"});
    EXPECT_EQ(program.awaitExit(), 0);
}

TEST(UpdateprobeProgram, ShowsItsErrorInItsOwnBoxWithTheInstalledVersionBehindIt) {
    install();
    User user;
    BackgroundProcess program(builtFile("updateprobe"), {"open"});
    user.turnTo("updateprobe");
    user.screen().awaitWindow("^Erro$");
    user.waitToRead("qt_msgbox_label", "Nenhum servidor está configurado em installation.ini.");
    user.press({"Return"});
    user.waitToRead("BuidInstalada", PROJECT_VERSION);
    user.click({"btnExit"});
    EXPECT_EQ(program.awaitExit(), 0);
}

}  // namespace
}  // namespace zandor
