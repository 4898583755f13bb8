#include <gmock/gmock.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "common/data/profile.h"
#include "common/windows/profile_window.h"
#include "common/windows/update_offer.h"
#include "platform/desktop/qt_text.h"
#include "platform/ini_file.h"
#include "tests/support/home.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/web_server.h"
#include "tests/support/windows.h"

namespace zandor {
namespace {

using namespace test;
using namespace testing;

void fillProfile(TDME& DME) {
    platform::installationSettings().write("profile", {{"NOME", "Ateliê Rosa Ltda"},
                                                       {"CPF_CNPJ", "12.345.678/0001-90"},
                                                       {"BAIRRO", "Centro"},
                                                       {"CIDADE", "Ibitinga"},
                                                       {"CEP", "14940-000"},
                                                       {"UF", "sp"},
                                                       {"EMAIL", "rosa@example.com"}});
    DME.AddEmitente();
}

TEST(ProfileWindow, FollowsTheProfileAndCannotChangeIt) {
    TDME DME;
    TFUsuario window(DME);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tarvo Sistem\\Usuário do sistema [  ]");
    EXPECT_EQ(textOf(window, "NOME"), "");

    fillProfile(DME);
    EXPECT_EQ(TFUsuario(DME).windowTitle(), "Tarvo Sistem\\Usuário do sistema [ Ateliê Rosa Ltda ]");
    EXPECT_EQ(textOf(window, "NOME"), "Ateliê Rosa Ltda");
    EXPECT_EQ(textOf(window, "NUMERO"), "S/N");
    EXPECT_EQ(textOf(window, "UF"), "SP");
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();

    QImage logo(840, 130, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(toText(home() / "logo.jpg")));
    DME.Grava_Imagem_JPEG(home() / "logo.jpg");
    EXPECT_EQ(child<QLabel>(window, "ImgRelatorio").pixmap().size(), QSize(420, 65));
}

TEST(ProfileWindow, LeadsToTheLogoWindow) {
    MakerSite site;
    site.answer(MakerSite::kLogoState, {{"2"}});
    TDME DME;
    TFUsuario window(DME);
    window.show();

    ScriptedDialogs dialogs;
    dialogs.expect("Tarvo Sistem\\Logomarca da empresa", [](QDialog& logo) {
        EXPECT_TRUE(eventually([&] { return child(logo, "btnAbrir").isEnabled(); }));
        clickButton(logo, "Fechar");
    });
    clickButton(window, "Logo marca(1)");
    click(window, "btnFechar");
    EXPECT_FALSE(window.isVisible());
}

struct UpdateOffer : Test {
    bool offer(const char* button) {
        dialogs.expectMessage("Há uma nova atualização para o Tarvo Zandor Viewer\r\nDeseja baixar agora?",
                              button);
        if (!platform::fileExists(folders.installed("updateprobe")))
            dialogs.expectMessage("Antes de instalar a atualização feche o aplicativo!");
        return OfferUpdate(nullptr, folders, {"maker.example"});
    }

    const Common folders{.InstallDir = home() / "programs"};
    const RecordingProgram opener{"xdg-open"};
    ScriptedDialogs dialogs;
};

TEST_F(UpdateOffer, StartsUpdateprobeOnceAccepted) {
    const RecordingProgram updateprobe(folders.installed("updateprobe"));
    EXPECT_FALSE(offer("Não"));
    EXPECT_THAT(updateprobe.arguments(), IsEmpty());

    EXPECT_TRUE(offer("Sim"));
    ASSERT_TRUE(eventually([&] { return !updateprobe.arguments().empty(); }));
    EXPECT_THAT(updateprobe.arguments(), ElementsAre("open"));
    EXPECT_THAT(opener.arguments(), IsEmpty());
}

TEST_F(UpdateOffer, OpensTheDownloadPageWithoutUpdateprobe) {
    EXPECT_TRUE(offer("Sim"));
    ASSERT_TRUE(eventually([&] { return !opener.arguments().empty(); }));
    EXPECT_THAT(opener.arguments(),
                ElementsAre("https://maker.example/download.php?download_file=Update_WQM.exe"));
}

}  // namespace
}  // namespace zandor
