#include <gmock/gmock.h>

#include "codecs/rgb_side_file.h"
#include "platform/desktop/qt_text.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/locations.h"
#include "tests/support/mail_server.h"
#include "tests/support/user.h"

namespace zandor::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The built programs, as a shop gets them, worked with the real mouse and keys.
class ShopDay : public testing::Test {
protected:
    void pickADesign() {
        user.click({"shTree", "Pasta pessoal"});
        user.click({"shTree", "Matrizes"});
        user.click({"FileListBox", "rosa.dst"});
        user.waitToRead("LabelPreco", "Preço R$ 19,00    C");
    }

    void raiseThePriceInPricesetup() {
        user.click({"aConfig"});
        user.click({"btnCalPreco"});
        user.turnTo("pricesetup");
        user.click({.caption = "Aspecto"});
        user.click({"DBGridPreco", "2,00"});
        user.click({"nbEdit"});
        user.press({"ctrl+a"});
        user.type("2,50");
        user.click({"nbPost"});
        user.waitFor({"nbEdit"});
        user.press({"alt+F4"});

        user.turnTo("stitchview");
        user.click({"BitBtn1"});
        user.waitToRead("LabelPreco", "Preço R$ 23,50    C");
    }

    void recolourABlock() {
        user.click({"PanelCor1"});
        user.click({"PLButtonCor2"});
        user.click({.caption = "Confirmar"});
        user.waitFor({"Emb1"});
        const auto colours = codecs::decodeRgbSideFile(platform::readFile(home() / "Matrizes/rosa.rgb"));
        EXPECT_EQ(colours.at(1), (Rgb{237, 23, 31}));
    }

    void setAPrice() {
        chooseInDesignMenu("Definir Preço");
        user.fillIn("EditPreco", "30");
        user.press({"Return"});
        user.waitToRead("LabelPreco", "Preço R$ 30,00    D");
    }

    void exportAQuote() {
        chooseInDesignMenu("Imprimir");
        user.waitFor({.caption = "OK"});
        // The name's box has no caption, where the toolkit would put the program's name.
        EXPECT_EQ(user.screen().xdotool({"getactivewindow", "getwindowname"}), "");
        user.type("Dona Maria");
        user.press({"Return"});
        user.click({.caption = "Exportar PDF"});
        user.waitToRead("fileNameEdit", "tarvo.pdf");
        user.press({"Return"});
        user.click({.caption = "Fechar"});
        user.waitFor({"Emb1"});
        EXPECT_THAT(run("pdftotext", {toText(home() / "tarvo.pdf"), "-"}).output.toStdString(),
                    AllOf(HasSubstr("Dona Maria"), HasSubstr("rosa.dst"), HasSubstr("30,00")));
    }

    void sendAMail() {
        const MailServer server;
        sql(server.asSenderRow());
        user.click({.caption = "Email"});
        user.fillIn("ledFrom", "maria@example.com");
        user.click({"btnEnviarEmailSSL"});
        user.click({.caption = "OK"});
        user.waitToRead("StatusPanel3", "E-mail enviado com sucesso!");
        EXPECT_THAT(server.messages().at(0).html(), AllOf(HasSubstr("rosa.dst"), HasSubstr("R$ 30,00")));
    }

    // Under the name that they would share, "lirio.pes" would read the price of "rosa.dst".
    void renameBesideANamesake() {
        const auto renameAndAnswer = [this](const QString& answer) {
            user.fillIn("EditFeleName", "lirio");
            user.press({"Return"});
            user.waitToRead("qt_msgbox_label", R"("rosa.dst" teria o mesmo nome que "lirio.pes")");
            user.click({.caption = answer});
        };
        renameAndAnswer("Não");
        user.waitToRead("EditFeleName", "rosa");
        EXPECT_FALSE(platform::fileExists(home() / "Matrizes/lirio.tfi"));
        renameAndAnswer("Sim");
        user.waitToRead("EditFeleName", "lirio");
        EXPECT_TRUE(platform::fileExists(home() / "Matrizes/lirio.dst"));
        user.click({"FileListBox", "lirio.pes"});
        user.waitToRead("LabelPreco", "Preço R$ 30,00    D");
    }

    // To "Margarida.pes", which has no price of its own, "margarida.tfi" is its own in another letter case.
    void renameBesideANamesakeInAnotherLetterCase() {
        user.click({"FileListBox", "lirio.dst"});
        user.waitToRead("EditFeleName", "lirio");
        user.fillIn("EditFeleName", "margarida");
        user.press({"Return"});
        user.waitToRead("qt_msgbox_label", R"("lirio.dst" teria o mesmo nome que "Margarida.pes")");
        user.click({.caption = "Sim"});
        user.waitToRead("EditFeleName", "margarida");
        user.click({"FileListBox", "Margarida.pes"});
        user.waitToRead("LabelPreco", "Preço R$ 30,00    D");
    }

    void findADesign() {
        user.click({.caption = "Pesquisa"});
        user.click({"btnPastaPesq"});
        user.fillIn("fileNameEdit", toText(home() / "Matrizes"));
        user.press({"Return"});
        user.fillIn("eNome", "TULI");
        user.click({"btnProcurar"});
        user.click({"fl", "tulipa.pes"});
        user.waitToRead("EditPontos", "777");
    }

    void openItInQuickview() {
        {
            BackgroundProcess once(builtFile("quickview"));
            user.turnTo("quickview");
            user.rightClick({"tsEmb1"});
            user.click({.caption = "Definir como padrão para visualizar arquivos .PES e .DST"});
            user.waitFor({"tsEmb1"});
            user.press({"Escape"});
            EXPECT_EQ(once.awaitExit(), 0);
        }
        user.turnTo("stitchview");
        user.doubleClick({"fl", "tulipa.pes"});
        user.screen().pressKeys("tulipa.pes$", {"Escape"});
    }

    void chooseInDesignMenu(const QString& item) {
        user.rightClick({"Emb1"});
        user.click({"pmDesign", item});
    }

    User user;
};

TEST_F(ShopDay, FromAFolderToTheCustomer) {
    install();
    writeFile("Matrizes/rosa.dst", designOf({.stitches = 9000, .blocks = 2}).dst());
    writeFile("Matrizes/lirio.pes", designOf({.stitches = 500}).pes());
    writeFile("Matrizes/Margarida.pes", designOf({.stitches = 600}).pes());
    writeFile("Matrizes/antigas/tulipa.pes", designOf({.stitches = 777}).pes());
    BackgroundProcess viewer(builtFile("stitchview"));
    user.turnTo("stitchview");

    pickADesign();
    raiseThePriceInPricesetup();
    recolourABlock();
    setAPrice();
    exportAQuote();
    sendAMail();
    renameBesideANamesake();
    renameBesideANamesakeInAnotherLetterCase();
    findADesign();
    openItInQuickview();

    user.waitFor({"fl"});
    user.press({"alt+F4"});
    EXPECT_EQ(viewer.awaitExit(), 0);
}

TEST_F(ShopDay, TheViewerTitlesItsErrorBoxesErro) {
    install();
    const Path rose = writeFile("Matrizes/rosa.dst", designOf({}).dst());
    const auto awaitError = [this](const QString& text) {
        user.screen().awaitWindow("^Erro$");
        user.waitToRead("qt_msgbox_label", text);
        user.press({"Return"});
    };
    BackgroundProcess viewer(builtFile("stitchview"), {toText(home() / "Matrizes/sumiu.dst")});
    user.turnTo("stitchview");
    awaitError("O arquivo não foi encontrado:");

    user.click({"FileListBox", "rosa.dst"});
    user.waitToRead("EditFeleName", "rosa");
    platform::removeFile(rose);
    user.click({.caption = "Email"});
    user.click({"btnEnviarEmailSSL"});
    user.click({.caption = "OK"});
    awaitError("Não foi possível ler o bordado");

    user.waitFor({"btnEnviarEmailSSL"});
    user.press({"alt+F4"});
    EXPECT_EQ(viewer.awaitExit(), 0);
}

}  // namespace
}  // namespace zandor::test
