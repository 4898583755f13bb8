#include "settings/price_window.h"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestkeyboard.h>

#include "common/data/engine.h"
#include "common/data/scramble.h"
#include "platform/desktop/qt_text.h"
#include "platform/ini_file.h"
#include "tests/support/grids.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/windows.h"

namespace zandor {
namespace {

using namespace test;
using testing::ElementsAre;

constexpr char kMachinesInUse[] = "select ID from EQUIPAMENTO where ATIVA = 1 order by ID";
constexpr char kFirstPrices[] = "select PRECO_MIL_PONTOS, PRECO_TROCA from PRECO_BASE where ID = 1";

QStringList tickedBoxes(const QDialog& dialog) {
    QStringList names;
    for (const auto* box : dialog.findChildren<QCheckBox*>()) {
        if (box->isChecked())
            names << box->objectName();
    }
    return names;
}

struct PriceSetup : testing::Test {
    bool start() {
        window.emplace(modules.emplace());
        showAndActivate(*window);
        return window->FormShow();
    }

    QTableView& gridOn(const QString& tab) {
        openTab(*window, tab);
        page = &child(*window, "Tab" + tab);
        return *page->findChild<QTableView*>();
    }

    void awaitDialogs() {
        ASSERT_TRUE(eventually([this] { return dialogs.allAnswered(); }));
        showAndActivate(*window);
    }

    const Common folders = install();
    ScriptedDialogs dialogs;
    std::optional<SettingsModules> modules;
    std::optional<TFormPrecos> window;
    QWidget* page = nullptr;
};

TEST_F(PriceSetup, APriceIsEditedFromTheNavigatorWithTheDecimalComma) {
    sql("update PRECO_BASE set PRECO_TROCA = 0.125 where ID = 1");
    ASSERT_TRUE(start());
    QTableView& grid = gridOn("Aspecto");
    EXPECT_THAT(rowsOf(grid),
                ElementsAre("Normal|2,00|0,13", "Atacado|1,20|0,25", "Peça delicada|3,00|0,75"));
    EXPECT_THROW(typeIntoCell(grid, 0, 1, "9"), std::runtime_error);

    click(*page, "nbEdit");
    EXPECT_THROW(typeIntoCell(grid, 0, 0, "Outro"), std::runtime_error);
    QTest::keyClick(&typeIntoCell(grid, 0, 1, "1234,5"), Qt::Key_Tab);
    EXPECT_EQ(grid.currentIndex().column(), 2);
    EXPECT_THAT(sql(kFirstPrices), ElementsAre("2|0.125"));
    click(*page, "nbPost");
    EXPECT_THAT(sql(kFirstPrices), ElementsAre("1234.5|0.125"));
    EXPECT_EQ(rowsOf(grid)[0], "Normal|1234,50|0,13");

    click(*page, "nbEdit");
    typeIntoCell(grid, 0, 1, "7");
    click(*page, "nbCancel");
    click(*page, "nbLast");
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_FALSE(child(*page, "nbNext").isEnabled());
    EXPECT_THAT(sql(kFirstPrices), ElementsAre("1234.5|0.125"));

    sql("update PRECO_BASE set PRECO_TROCA = 4 where ID = 3");
    click(*page, "nbRefresh");
    EXPECT_EQ(rowsOf(grid)[2], "Peça delicada|3,00|4,00");
    EXPECT_EQ(grid.currentIndex().row(), 2);
}

TEST_F(PriceSetup, TextInANumberCellIsRefusedAndTheCursorStaysOnItsRow) {
    ASSERT_TRUE(start());
    QTableView& grid = gridOn("Aspecto");
    click(*page, "nbEdit");
    typeIntoCell(grid, 0, 1, "dois");
    dialogs.expectMessage("'dois' não é um número válido para o campo 'Mil pontos'");
    click(*page, "nbPost");
    awaitDialogs();
    dialogs.expectMessage("'dois' não é um número válido");
    clickCell(grid, 2, 1);
    awaitDialogs();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_THAT(sql(kFirstPrices), ElementsAre("2|0.5"));

    QTest::keyClick(&typeIntoCell(grid, 0, 2, "1"), Qt::Key_Escape);
    EXPECT_EQ(rowsOf(grid)[0], "Normal|2,00|0,50");

    click(*page, "nbEdit");
    typeIntoCell(grid, 0, 1, "2,5");
    clickCell(grid, 2, 1);
    EXPECT_THAT(sql(kFirstPrices), ElementsAre("2.5|0.5"));
}

TEST_F(PriceSetup, HoopsAndTheStopColumnFollowTheSelectedMachine) {
    sql("update EQUIPAMENTO set ATIVA = iif(ID in (10, 64), 1, 0)");
    ASSERT_TRUE(start());
    EXPECT_THAT(rowsOf(gridOn("Bastidor")), ElementsAre("10 x 10 cm|3000,00"));
    EXPECT_EQ(rowsOf(gridOn("Aspecto"))[0], "Normal|2,00|0,50");

    clickCell(gridOn("Geral"), 1, 0);
    EXPECT_EQ(rowsOf(gridOn("Aspecto"))[0], "Normal|2,00|0,50|1,00");
    QTableView& hoops = gridOn("Bastidor");
    click(*page, "nbLast");
    click(*page, "nbEdit");
    typeIntoCell(hoops, 3, 1, "7500");
    clickCell(gridOn("Geral"), 0, 0);
    EXPECT_THAT(sql("select BASTIDOR from BASE_BASTIDOR where PONTOS_MINIMO = 7500"),
                ElementsAre("20 x 30 cm"));
}

TEST_F(PriceSetup, AMachineNameThatIsRefusedStaysTypedToBeCorrected) {
    const QString name = "select MODELO from EQUIPAMENTO where ID = 18";
    sql("update EQUIPAMENTO set ATIVA = iif(ID in (18, 64), 1, 0)");
    ASSERT_TRUE(start());
    QTableView& grid = gridOn("Geral");
    QTest::keyClick(&typeIntoCell(grid, 0, 0, "Máquina d'oficina"), Qt::Key_Return);
    EXPECT_TRUE(eventually([&] { return sql(name) == QStringList{"Máquina d'oficina"}; }));

    const QString tooLong = "Bordadeira de seis agulhas nova";
    const auto openEditor = [&grid] {
        return qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    };
    const char* refused = "O campo 'Modelo' aceita no máximo 30 caracteres.";
    dialogs.expectMessage(refused);
    QTest::keyClick(&typeIntoCell(grid, 0, 0, tooLong), Qt::Key_Return);
    awaitDialogs();
    ASSERT_TRUE(eventually([&] { return openEditor() != nullptr; }));
    EXPECT_EQ(openEditor()->text(), tooLong);
    EXPECT_THAT(sql(name), ElementsAre("Máquina d'oficina"));

    // Leaving the row is refused too, and the typing is still there.
    dialogs.expectMessage(refused);
    clickCell(grid, 1, 0);
    awaitDialogs();
    ASSERT_TRUE(eventually([&] { return openEditor() != nullptr; }));
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(openEditor()->text(), tooLong);

    QLineEdit& editor = *openEditor();
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_TRUE(eventually([&] { return sql(name) == QStringList{tooLong.chopped(1)}; }));
    EXPECT_EQ(rowsOf(grid)[0], tooLong.chopped(1));

    // Escape gives up the typing.
    dialogs.expectMessage(refused);
    QTest::keyClick(&typeIntoCell(grid, 0, 0, tooLong), Qt::Key_Return);
    awaitDialogs();
    ASSERT_TRUE(eventually([&] { return openEditor() != nullptr; }));
    QTest::keyClick(openEditor(), Qt::Key_Escape);
    EXPECT_EQ(rowsOf(grid)[0], tooLong.chopped(1));
    EXPECT_FALSE(modules->fbDM.Equipamento.isEditing());
    EXPECT_EQ(rowsOf(gridOn("Bastidor")).size(), 4);
}

TEST_F(PriceSetup, TheMachineDialogShowsWhatIsStoredAndWritesOnlyOnOk) {
    ASSERT_TRUE(start());
    sql("update EQUIPAMENTO set ATIVA = iif(ID in (7, 10, 101), 1, 0)");
    const auto choose = [this](const char* button) {
        dialogs.expect("Ativar modelo", [button](QDialog& dialog) {
            EXPECT_THAT(tickedBoxes(dialog), ElementsAre("NV960", "CHICAGO7", "PR1050X"));
            EXPECT_FALSE(child(dialog, "CHICAGO7").isEnabled());
            click(dialog, "NV960");
            click(dialog, "BP3600");
            clickButton(dialog, button);
        });
        click(*window, "Alterar");
    };
    choose("Cancelar");
    EXPECT_THAT(sql(kMachinesInUse), ElementsAre("7", "10", "101"));
    choose("OK");
    EXPECT_THAT(sql(kMachinesInUse), ElementsAre("7", "24", "101"));
    EXPECT_THAT(rowsOf(gridOn("Geral")), ElementsAre("CHICAGO 7", "BP3600", "PR1050x / PR1000"));
}

TEST_F(PriceSetup, WithNoMachineInUseThereAreNoHoops) {
    ASSERT_TRUE(start());
    dialogs.expect("Ativar modelo", [](QDialog& dialog) {
        click(dialog, "BP2100");
        clickButton(dialog, "OK");
    });
    click(*window, "Alterar");
    EXPECT_THAT(rowsOf(gridOn("Bastidor")), ElementsAre());
    EXPECT_FALSE(child(*page, "nbEdit").isEnabled());
}

TEST_F(PriceSetup, TheSenderIsChangedBetweenEditAndSave) {
    const QString sender = "select EMAIL_FROM, EMAIL_NAME, EMAIL_PORT, EMAIL_SSL, EMAIL_PASSWORD from CONFIG";
    sql("update CONFIG set EMAIL_SSL = 0");
    ASSERT_TRUE(start());
    openTab(*window, "Email");
    typeInto(*window, "EMAIL_NAME", "Cedo demais");
    EXPECT_EQ(textOf(*window, "EMAIL_NAME"), "");

    clickButton(*window, "Editar");
    typeInto(*window, "EMAIL_NAME", "Ateliê");
    typeInto(*window, "EMAIL_FROM", "loja@example.com");
    typeInto(*window, "EMAIL_PASSWORD", "coração");
    typeInto(*window, "EMAIL_PORT", "porta");
    click(*window, "EMAIL_SSL");
    EXPECT_EQ(child<QLineEdit>(*window, "EMAIL_PASSWORD").displayText(), "*******");
    dialogs.expectMessage("'porta' não é um número inteiro válido para o campo 'Porta'");
    clickButton(*window, "Salvar");
    typeInto(*window, "EMAIL_PORT", "587");
    clickButton(*window, "Salvar");
    const QStringList saved{"loja@example.com|Ateliê|587|1|" + EncodeText("coração")};
    EXPECT_EQ(sql(sender), saved);

    clickButton(*window, "Editar");
    EXPECT_EQ(textOf(*window, "EMAIL_PASSWORD"), "coração");
    typeInto(*window, "EMAIL_NAME", "Outro");
    clickButton(*window, "Cancelar");
    EXPECT_EQ(textOf(*window, "EMAIL_NAME"), "Ateliê");
    EXPECT_EQ(sql(sender), saved);
}

TEST_F(PriceSetup, APortThatIsStillAKindsOwnFollowsTheAuthenticationBox) {
    ASSERT_TRUE(start());
    openTab(*window, "Email");
    clickButton(*window, "Editar");
    EXPECT_EQ(textOf(*window, "EMAIL_PORT"), "465");
    click(*window, "EMAIL_SSL");
    EXPECT_EQ(textOf(*window, "EMAIL_PORT"), "25");
    click(*window, "EMAIL_SSL");
    EXPECT_EQ(textOf(*window, "EMAIL_PORT"), "465");
    typeInto(*window, "EMAIL_PORT", "2525");
    click(*window, "EMAIL_SSL");
    EXPECT_EQ(textOf(*window, "EMAIL_PORT"), "2525");
    clickButton(*window, "Salvar");
    EXPECT_THAT(sql("select EMAIL_PORT, EMAIL_SSL from CONFIG"), ElementsAre("2525|0"));
}

TEST_F(PriceSetup, APortThatCannotBeIsRefusedAndTheStoredOneKept) {
    const QString port = "select EMAIL_PORT from CONFIG";
    sql("update CONFIG set EMAIL_PORT = 587");
    ASSERT_TRUE(start());
    openTab(*window, "Email");
    clickButton(*window, "Editar");
    for (const QString typed : {"70000", "-25"}) {
        typeInto(*window, "EMAIL_PORT", typed);
        dialogs.expectWholeMessage("Porta do servidor de e-mail inválida: " + typed);
        clickButton(*window, "Salvar");
        EXPECT_EQ(textOf(*window, "EMAIL_PORT"), typed);
        EXPECT_THAT(sql(port), ElementsAre("587"));
    }
    typeInto(*window, "EMAIL_PORT", "65535");
    clickButton(*window, "Salvar");
    EXPECT_THAT(sql(port), ElementsAre("65535"));
}

TEST_F(PriceSetup, ClosingAsksAboutWhatWasTypedAndNotSaved) {
    const auto typeAndClose = [this](const QString& price) {
        showAndActivate(*window);
        QTableView& grid = gridOn("Aspecto");
        if (child(*page, "nbEdit").isEnabled())
            click(*page, "nbEdit");
        typeIntoCell(grid, 0, 1, price);
        return window->close();
    };
    const QString question = "Salvar as alterações da aba Aspecto?";
    sql("update CONFIG set EMAIL_PASSWORD = 'segredo'");
    ASSERT_TRUE(start());
    openTab(*window, "Email");
    clickButton(*window, "Editar");  // with nothing typed, so it is not asked about

    dialogs.expectMessage(question, "Não");
    EXPECT_TRUE(typeAndClose("7"));
    EXPECT_THAT(sql(kFirstPrices), ElementsAre("2|0.5"));

    dialogs.expectMessage(question, "Sim");
    dialogs.expectMessage("'3.5' não é um número válido");
    EXPECT_FALSE(typeAndClose("3.5"));

    dialogs.expectMessage(question, "Sim");
    EXPECT_TRUE(typeAndClose("3,5"));
    EXPECT_THAT(sql(kFirstPrices), ElementsAre("3.5|0.5"));
}

TEST_F(PriceSetup, ShowsTheProfileOfTheInstallationAndASaveKeepsIt) {
    const auto showsTheProfile = [this] {
        EXPECT_EQ(textOf(*window, "FANTASIA"), "Ateliê Exemplo");
        EXPECT_EQ(textOf(*window, "NOME"), "Bordados Exemplo Ltda");
        EXPECT_TRUE(child<QLineEdit>(*window, "FANTASIA").isReadOnly());
        dialogs.expect("Tarvo Sistem\\Usuário do sistema [ Bordados Exemplo Ltda ]", [](QDialog& dialog) {
            EXPECT_EQ(textOf(dialog, "CPF_CNPJ"), "00.000.000/0001-00");
            EXPECT_EQ(textOf(dialog, "NUMERO"), "120");
            EXPECT_EQ(textOf(dialog, "EMAIL"), "contato@example.com");
            clickButton(dialog, "Fechar");
        });
        clickButton(*window, "Cadastro");
        awaitDialogs();
    };
    const std::string settings = readText(platform::installationSettings().path());
    ASSERT_TRUE(start());
    showsTheProfile();

    openTab(*window, "Email");
    clickButton(*window, "Editar");
    typeInto(*window, "EMAIL_NAME", "Ateliê");
    clickButton(*window, "Salvar");
    QTableView& grid = gridOn("Aspecto");
    click(*page, "nbEdit");
    typeIntoCell(grid, 0, 1, "2,5");
    click(*page, "nbPost");
    openTab(*window, "Geral");
    showsTheProfile();
    EXPECT_EQ(readText(platform::installationSettings().path()), settings);
}

TEST_F(PriceSetup, AProfileWithAValueMissingShowsWhatItHas) {
    platform::installationSettings().writeText("profile", "CPF_CNPJ", "");
    dialogs.expectMessage("deve ter um valor");
    ASSERT_TRUE(start());
    awaitDialogs();
    EXPECT_EQ(textOf(*window, "FANTASIA"), "Ateliê Exemplo");
    EXPECT_TRUE(child<QLineEdit>(*window, "FANTASIA").isReadOnly());
}

TEST_F(PriceSetup, EndsAfterItsMessageWithoutTheEngineOrTheDatabase) {
    std::filesystem::remove(engineFolder(moveInstallDir(home() / "programas")));
    dialogs.expectMessage("Arquivo do servidor de banco de dados não encontrado na pasta do sistema!\n\r" +
                          toText(home() / "programas") + "\r\nO programa será fechado.");
    EXPECT_FALSE(start());
    EXPECT_FALSE(window->isVisible());

    std::filesystem::remove(databaseFile(folders));
    dialogs.expectMessage(
        "O arquivo do banco de dados não encontrado na pasta do sistema!\n\rO programa será fechado.");
    EXPECT_FALSE(window->FormShow());
}

TEST_F(PriceSetup, ADamagedDatabaseIsReportedAndNothingCanBeEdited) {
    writeFile(databaseFile(folders), "estragado");
    dialogs.expectMessage("Não foi possível abrir o banco de dados");
    ASSERT_TRUE(start());
    dialogs.expectMessage("Não foi possível abrir o banco de dados");
    click(*window, "Alterar");
    EXPECT_THAT(rowsOf(gridOn("Aspecto")), ElementsAre());
    EXPECT_FALSE(child(*page, "nbEdit").isEnabled());
}

}  // namespace
}  // namespace zandor
