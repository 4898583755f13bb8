#include <gmock/gmock.h>

#include "common/data/engine.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/locations.h"
#include "tests/support/user.h"
#include "tests/support/virtual_screen.h"

namespace zandor {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(SettingsPrograms, BothWorkOnTheDatabaseAtTheSameTime) {
    install();
    const VirtualScreen screen;
    const QString prices = "^Tarvo Zandor - Configura";
    BackgroundProcess pricesetup(builtFile("pricesetup"), {"open"});
    screen.awaitWindow(prices);

    BackgroundProcess modelsetup(builtFile("modelsetup"));
    screen.pressKeys("^Ativar modelo$", {"space", "Return"});
    EXPECT_EQ(modelsetup.awaitExit(), 0);
    EXPECT_THAT(sql("select ID from EQUIPAMENTO where ATIVA = 1"), ElementsAre("10", "18"));

    // To the tab "Email", then "Editar", the sender's name, and backwards to "Salvar".
    screen.pressKeys(prices, {"ctrl+shift+Tab", "alt+r", "shift+Tab", "shift+Tab", "space"});
    screen.pressKeys(prices, {"L", "i", "a", "shift+Tab", "shift+Tab", "space"});
    EXPECT_TRUE(eventually([] { return sql("select EMAIL_NAME from CONFIG") == QStringList{"Lia"}; }));
    screen.pressKeys(prices, {"alt+F4"});
    EXPECT_EQ(pricesetup.awaitExit(), 0);
}

TEST(SettingsPrograms, ShowTheirErrorsInTheirOwnBox) {
    writeFile(databaseFile(install()), "estragado");
    User user;
    BackgroundProcess pricesetup(builtFile("pricesetup"), {"open"});
    user.turnTo("pricesetup");
    user.screen().awaitWindow("^Erro$");
    user.waitToRead("qt_msgbox_label", "Não foi possível abrir o banco de dados");
    user.press({"Return"});
    // The profile is the installation's, and shows without the database.
    user.waitToRead("FANTASIA", "Ateliê Exemplo");
    user.press({"alt+F4"});
    EXPECT_EQ(pricesetup.awaitExit(), 0);

    BackgroundProcess modelsetup(builtFile("modelsetup"));
    user.turnTo("modelsetup");
    user.screen().awaitWindow("^Erro$");
    user.waitToRead("qt_msgbox_label", "Não foi possível abrir o banco de dados");
    user.press({"Return"});
    EXPECT_EQ(modelsetup.awaitExit(), 1);
}

TEST(SettingsPrograms, EndAfterTheirMessageWhenNothingIsInstalled) {
    const VirtualScreen screen;
    for (const char* name : {"pricesetup", "modelsetup"}) {
        BackgroundProcess program(builtFile(name));
        screen.pressKeys("^Erro de inicializa", {"Return"});
        EXPECT_EQ(program.awaitExit(), 1) << name;
    }
}

}  // namespace
}  // namespace zandor
