#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "platform/ini_file.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/viewer_config.h"

namespace zandor::test {
namespace {

class ViewerSettings : public ViewerTest {
protected:
    void inDialog(const std::function<void(QDialog&)>& work, const QString& button) {
        dialogs.expect("Configuração", [=](QDialog& dialog) {
            work(dialog);
            clickButton(dialog, button);
        });
        click(window(), "aConfig");
    }

    Path configFile() const { return folders.UserDataDir / "Config.ini"; }
};

TEST_F(ViewerSettings, AFirstStartWritesTheStartingValues) {
    start();
    EXPECT_EQ(readText(configFile()),
              "[AbrirCom]\n.PES=\n.DST=\n.JEF=\n\n[Exibir]\nExibirPreco=1\nExibirParte=1\nExibirFaixa=1\n"
              "ExibirTroca=1\nFormato_DST=1\nFormato_JEF=1\nFormato_PES=1\nFormato_EXP=0\nFMiniatura=1\n"
              "TabIndex=1\nDispositivo_DiscoRigido=0\nDispositivo_Rede=0\n");
    EXPECT_EQ(context().config.FileFilter(), "*.dst;*.jef;*.pes");
}

TEST_F(ViewerSettings, DamagedFilesGiveTheDefaults) {
    writeFile(configFile(), "\xFF\xFE[Exibir\n[Exibir]\nExibirPreco=sim\nTabIndex=99\n=\n");
    writeFile(folders.UserDataDir / "stitchview.ini",
              "[MainForm]\nPlacement=???\ncbBordadeira.ItemIndex=-7\nPanelView.Width=2000000000\n");
    start(writeDesign("a.dst"));
    EXPECT_EQ(context().config.FileFilter(), "*.dst;*.jef;*.pes;*.exp");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 6,00    C");
}

TEST_F(ViewerSettings, TheInstallationsEditorTakesOverPes) {
    start();
    const Path editor = writeFile("editor", "");
    platform::installationSettings().write("viewer",
                                           {{"default_editor_1", "/missing"}, {"default_editor_2", editor}});
    start();
    EXPECT_EQ(context().config.editorFor(".PES"), toText(editor));
}

TEST_F(ViewerSettings, AreStoredAndAppliedOnlyWhenConfirmed) {
    start(writeDesign("a.dst"));
    const std::string before = readText(configFile());
    inDialog([](QDialog& dialog) { click(dialog, "Dispositivo_Rede"); }, "Cancelar");
    EXPECT_EQ(readText(configFile()), before);

    inDialog(
        [](QDialog& dialog) {
            typeInto(dialog, "EditFileEXPOpen", "/opt/meu editor");
            click(dialog, "Formato_DST");
            click(dialog, "ExibirPrecos");
        },
        "OK");
    EXPECT_EQ(text("LabelPreco"), "");
    EXPECT_FALSE(child(window(), "cbAspecto").isVisible());

    start();
    EXPECT_EQ(context().config.FileFilter(), "*.jef;*.pes");
    EXPECT_TRUE(context().config.isOn(switches::Dispositivo_Rede));
    inDialog([](QDialog& dialog) { EXPECT_EQ(textOf(dialog, "EditFileEXPOpen"), "/opt/meu editor"); }, "OK");
}

TEST_F(ViewerSettings, AStyleIsAppliedAtOnceAndAtTheNextStart) {
    const auto colour = [this] { return window().palette().color(QPalette::Window).name(); };
    const auto apply = [this](int style) {
        inDialog(
            [style](QDialog& dialog) {
                dialog.findChild<QTabWidget*>()->setCurrentIndex(2);
                child<QListWidget>(dialog, "ListBoxLoadedStyles").setCurrentRow(style);
                click(dialog, "BtnApply");
            },
            "Cancelar");
    };
    start();
    const QString desktops = colour();

    apply(1);
    EXPECT_TRUE(eventually([&] { return colour() == "#faeaf0"; }));
    QApplication::setPalette(QPalette());
    start();
    EXPECT_EQ(colour(), "#faeaf0");

    apply(4);
    EXPECT_TRUE(eventually([&] { return colour() == desktops; }));
}

TEST_F(ViewerSettings, StartOnlyTheProgramsThatAreInstalled) {
    folders = moveInstallDir(home() / "programas");
    const RecordingProgram pricesetup(folders.InstallDir / "pricesetup");
    start();
    inDialog(
        [](QDialog& dialog) {
            EXPECT_FALSE(child(dialog, "btnAtualizar").isEnabled());
            click(dialog, "btnCalPreco");
        },
        "Cancelar");
    ASSERT_TRUE(eventually([&] { return !pricesetup.arguments().empty(); }));
    EXPECT_THAT(pricesetup.arguments(), testing::ElementsAre("open"));
}

TEST_F(ViewerSettings, LeadToTheProfileAndToTheHoops) {
    start();
    inDialog(
        [this](QDialog& dialog) {
            clickButton(dialog, "Emitente");
            EXPECT_TRUE(child(dialog, "NOME").isVisible());
            EXPECT_EQ(textOf(dialog, "NOME"), "Bordados Exemplo Ltda");
            child(dialog, "NOME").window()->close();

            dialogs.expect("Configurações", [](QDialog& hoops) {
                EXPECT_EQ(child<QTableView>(hoops, "DBGridPreco").model()->rowCount(), 4);
                clickButton(hoops, "Fechar");
            });
            QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, {2, 2});
            QTest::keyClick(&dialog, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
            QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, {2, 2});
            EXPECT_TRUE(eventually([this] { return dialogs.allAnswered(); }));
        },
        "Cancelar");
}

}  // namespace
}  // namespace zandor::test
