#include "common/windows/logo_window.h"

#include <gmock/gmock.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/windows/logo_picture.h"
#include "common/windows/logo_upload.h"
#include "common/windows/message_window.h"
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
using Part = WebRequest::Part;

const QString kNoResult =
    "O servidor não retonou o resultado do envio\nCaso a logo não retorne, aguarde uns minutos e tente "
    "novamente.";
const QString kAwaiting = "Aguardando aprovação de conformidade da última logo enviado.";
const QString kSent = "\nEnviado logo para o Servidor para o ID: 4321 Logon: ateliê";

/// Red above, blue below.
Path writePicture(const char* name, QSize size, const char* format = "bmp") {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < size.height() / 2; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), size.width(), qRgb(255, 0, 0));
    EXPECT_TRUE(picture.save(toText(home() / name), format));
    return home() / name;
}

TEST(LogoPicture, FitsWithItsProportionsAndNeverToNothing) {
    const struct {
        QSize from;
        QSize to;
    } cases[] = {{{840, 130}, {420, 65}}, {{100, 200}, {65, 130}},  {{420, 130}, {420, 130}},
                 {{1, 1}, {130, 130}},    {{841, 260}, {420, 129}}, {{5000, 1}, {420, 1}},
                 {{1, 5000}, {1, 130}}};
    for (const auto& [from, to] : cases)
        EXPECT_EQ(fittedLogo(loadBitmap(writePicture("a.bmp", from))).size(), to) << from.width();
}

struct LogoWindow : Test {
    LogoWindow() {
        platform::installationSettings().write("profile", {{"account", "4321"}, {"login", "ateliê"}});
    }

    void showWith(const WebAnswer& state) {
        window.close();
        site.answer(MakerSite::kLogoState, {state});
        window.show();
        ASSERT_TRUE(eventually([&] { return child(window, "btnAbrir").parentWidget()->isEnabled(); }));
    }

    void open(const Path& file) {
        dialogs.expectFileDialog(file);
        click(window, "btnAbrir");
    }

    void upload(const WebAnswer& answer) {
        site.answer(MakerSite::kLogoUpload, {answer});
        click(window, "btnUpload");
        ASSERT_TRUE(eventually([&] { return window.findChild<TLogoUpload*>() == nullptr; }));
    }

    bool enabled(const char* button) const { return child(window, button).isEnabled(); }
    QString memo() const { return textOf(window, "StatusMemo"); }

    MakerSite site;
    ScriptedDialogs dialogs;
    TFLogoUpload window;
};

TEST_F(LogoWindow, TellsTheStateAtEachShowingAndKeepsItsButtonsBetween) {
    const struct {
        const char* answer;
        QString memo;
        bool canOpen;
    } showings[] = {
        {"0", kNoResult, false},
        {"1\r\n", "", true},
        {"4", "Usuário desabilitado, entre em contato com o suporte.", true},
        {"3", "Registro de usuário não encontrado no Servidor. Entre em contato com o suporte.", false},
        {"6", "Problema com a conexão do servidor, entre em contato com o suporte.", false},
        {"2", "Logo com conformidade aprovada no Servidor.", true},
        {"7", "", true},
        {"<html>1</html>", kNoResult, true},
        {"5", kAwaiting, false},
    };
    for (const auto& [answer, text, canOpen] : showings) {
        showWith({answer});
        EXPECT_EQ(memo(), text) << answer;
        EXPECT_EQ(enabled("btnAbrir"), canOpen) << answer;
        EXPECT_FALSE(enabled("btnUpload")) << answer;
    }

    const WebRequest request = site.requests().back();
    EXPECT_FALSE(request.secure);
    EXPECT_THAT(request.headers, Contains(Pair("Content-Encoding", "multipart/form-data")));
    EXPECT_THAT(request.parts, ElementsAre(Part{"ID", "4321"}, Part{"Login", "ateliê"}));
}

TEST_F(LogoWindow, ReportsAFailedStateRequest) {
    dialogs.expectMessage(
        "Exceção classe nome NetworkError\r\n Menssage O servidor respondeu com o erro HTTP 500");
    showWith({"1", 500});
    EXPECT_EQ(memo(), kNoResult);
    EXPECT_FALSE(enabled("btnAbrir"));

    dialogs.expectWholeMessage(
        "Exceção classe nome NetworkError\r\n Menssage A conexão com o servidor foi interrompida");
    showWith({.body = "1", .manner = WebAnswer::CutShort});

    platform::installationSettings().writeText("server", "host", "");
    dialogs.expectMessage("Nenhum servidor");
    showWith({"1"});
    EXPECT_THAT(site.requests(), SizeIs(2));
}

TEST_F(LogoWindow, CanBeClosedWhileTheServerIsSilent) {
    site.answer(MakerSite::kLogoState, {{.body = "2", .manner = WebAnswer::Silent}});
    window.show();
    ASSERT_TRUE(eventually([&] { return !site.requests().empty(); }));
    const auto& notice = child<TFormMSG>(window, "FormMSG");
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.MSG(), "Verificando logomarca registrada no servidor");

    clickButton(window, "Fechar");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(notice.isVisible());
}

TEST_F(LogoWindow, SendsTheFittedLogoAsABitmapOf32Bits) {
    showWith({"1"});
    open(writePicture("logo.bmp", {840, 130}));
    EXPECT_EQ(memo(), "\nTratamanto da logomarca concluido!");
    EXPECT_EQ(child<QLabel>(window, "Image1").pixmap().size(), QSize(420, 65));

    upload({"1"});
    EXPECT_EQ(memo(), kSent + "\nFazendo download da logo processada...\nEnvio concluido!");
    EXPECT_EQ(window.ResultLogoUpload(), 1);
    EXPECT_FALSE(enabled("btnUpload"));

    const std::string file = readText(platform::GetTempFolder() / "logoupload.tmp");
    EXPECT_THAT(site.requests().back().parts, ElementsAre(Part{"arquivo", file, "logoupload.tmp"},
                                                          Part{"ID", "4321"}, Part{"Login", "ateliê"}));
    EXPECT_EQ(file.size(), 54U + 420 * 65 * 4);
    const QImage sent = QImage::fromData(QByteArray::fromStdString(file), "bmp");
    ASSERT_EQ(sent.size(), QSize(420, 65));
    EXPECT_EQ(sent.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(sent.pixel(419, 64), qRgb(0, 0, 255));
}

TEST_F(LogoWindow, TellsWhyAnUploadWasNotTaken) {
    const struct {
        const char* answer;
        QString line;
        bool canRetry = true;
    } cases[] = {
        {"0", kNoResult},
        {"rubbish", kNoResult},
        {"-1", "Arquivo não enviado, registro não encontrado. Entre em contato com o suporte.", false},
        {"-2", "Arquivo não enviado, usuário desabilitado. Entre em contato com o suporte."},
        {"-3", "Arquivo não enviado, caminho ou nome de arquivo Inválido!"},
        {"-4", "Arquivo não enviado, entre em contato com o suporte."},
        {"-5", "Arquivo não enviado, seu arquivo não poderá ser maior que 1MB.", false},
        {"-6", "Arquivo não enviado. Erro na execução da consulta."},
        {"-7", "Arquivo não enviado. Erro uploadlogo-7, entre em contato com o suporte."},
        {"-8", "Arquivo não enviado. Erro uploadlogo-8, entre em contato com o suporte."},
        {"-9", kAwaiting},
        {"2", ""},
    };
    showWith({"1"});
    for (const auto& [answer, line, canRetry] : cases) {
        if (!enabled("btnUpload"))
            open(writePicture("logo.bmp", {4, 4}));
        upload({answer});
        EXPECT_EQ(memo(), kSent + "\n" + line) << answer;
        EXPECT_EQ(enabled("btnUpload"), canRetry) << answer;
    }

    upload({"1", 500});
    EXPECT_EQ(memo(), kSent);
    EXPECT_EQ(window.ResultLogoUpload(), 0);

    showWith({"5"});
    EXPECT_FALSE(enabled("btnUpload"));
}

TEST_F(LogoWindow, KeepsTheFittedLogoWhenTheNextChoiceIsNoBitmap) {
    showWith({"1"});
    const Path good = writePicture("logo.bmp", {40, 40});
    open(good);
    const std::string fitted = readText(platform::GetTempFolder() / "logoupload.tmp");

    open({});
    EXPECT_FALSE(enabled("btnUpload"));
    for (const Path& bad : {writeFile("empty.bmp", ""), writePicture("png.bmp", {40, 40}, "png"),
                            writeFile("cut.bmp", readText(good).substr(0, 2000))}) {
        dialogs.expectFileDialog(bad);
        dialogs.expectMessage("A imagem selecionada não é um Bitmap válido!");
        click(window, "btnAbrir");
        EXPECT_FALSE(enabled("btnUpload")) << bad;
    }
    EXPECT_TRUE(readText(platform::GetTempFolder() / "logoupload.tmp") == fitted);
}

TEST_F(LogoWindow, GoesCleanlyWithTwoUploadsUnderWay) {
    showWith({"1"});
    open(writePicture("logo.bmp", {4, 4}));
    site.answer(MakerSite::kLogoUpload, {{.body = "1", .manner = WebAnswer::Silent}});
    click(window, "btnUpload");
    click(window, "btnUpload");
    EXPECT_TRUE(eventually([&] { return site.requests().size() == 3; }));
}

}  // namespace
}  // namespace zandor
