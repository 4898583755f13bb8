#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/qtestkeyboard.h>

#include "common/data/design_price.h"
#include "common/data/local_database.h"
#include "settings/price_window.h"
#include "tests/support/grids.h"
#include "tests/support/restrictions.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/current_folder.h"
#include "viewer/model/current_price.h"
#include "viewer/model/stored_price.h"
#include "viewer/model/viewer_config.h"

namespace zandor::test {
namespace {

// The installation's first price row charges 2,00 a thousand stitches, 0,50 a block and 1,00 a stop.
class ViewerPrice : public ViewerTest {
protected:
    void useMachines(const QString& ids) {
        sql("UPDATE EQUIPAMENTO SET ATIVA = IIF(ID IN (" + ids + "), 1, 0)");
    }

    void pickNext(const QString& box) {
        auto& choice = child<QComboBox>(window(), box);
        ASSERT_TRUE(choice.isVisible());
        press(choice, Qt::Key_Down);
    }

    void definePrice(const QString& proposed, const QString& typed) {
        dialogs.expect("Definir Preço", [=](QDialog& prompt) {
            EXPECT_EQ(textOf(prompt, "EditPreco"), proposed);
            typeInto(prompt, "EditPreco", typed);
            clickButton(prompt, "OK");
        });
        choose(window(), "DefinirPreo1");
    }

    const Path sevenColours = writeDesign("loja/flor.dst", {.stitches = 9003, .blocks = 7, .width = 1200});
};

TEST_F(ViewerPrice, FollowsThePriceRowAndTheMachine) {
    useMachines("18, 64");
    start(sevenColours);
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 21,51    C");
    EXPECT_EQ(text("Hoop"), "13 x 18 cm");
    EXPECT_EQ(text("EditTroca"), "7");

    pickNext("cbBordadeira");
    EXPECT_EQ(text("EditTroca"), "7/1");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 22,51    C");

    // The row counts even though it is chosen while no design is selected.
    select({});
    pickNext("cbAspecto");
    select(sevenColours);
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 13,05    C");

    start(sevenColours);
    EXPECT_EQ(text("cbBordadeira"), "PR670e / PR600");
    EXPECT_EQ(text("EditTroca"), "7/1");
}

TEST_F(ViewerPrice, IsUndefinedWithoutAHoopARowOrADatabase) {
    start(writeDesign("enorme.dst", {.width = 4000}));
    EXPECT_EQ(text("LabelPreco"), "Preço indefinido");
    EXPECT_EQ(text("Hoop"), "");
    EXPECT_FALSE(child(window(), "cbBordadeira").isVisible());

    sql("DELETE FROM PRECO_BASE");
    start(sevenColours);
    EXPECT_EQ(text("LabelPreco"), "Preço indefinido");
    EXPECT_FALSE(child(window(), "cbAspecto").isVisible());

    quit();
    writeFile(folders.CommonDataDir / "TSZDDB.FDB", "not a database");
    start(sevenColours);
    EXPECT_EQ(text("EditPontos"), "9003");
    EXPECT_EQ(text("LabelPreco"), "Preço indefinido");
}

TEST_F(ViewerPrice, RefreshingTakesInAnotherProgramsChange) {
    start(sevenColours);
    sql("UPDATE PRECO_BASE SET PRECO_MIL_PONTOS = 10, PRECO_TROCA = 0");
    press(window(), Qt::Key_F5);
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 90,03    C");
}

TEST_F(ViewerPrice, IsByThePriceAndTheMachineThatPricesetupStored) {
    {
        SettingsModules modules;
        TFormPrecos pricesetup(modules);
        showAndActivate(pricesetup);
        ASSERT_TRUE(pricesetup.FormShow());
        dialogs.expect("Ativar modelo", [](QDialog& dialog) {
            click(dialog, "BP2100");
            click(dialog, "PR670");
            clickButton(dialog, "OK");
        });
        click(pricesetup, "Alterar");

        showAndActivate(pricesetup);
        openTab(pricesetup, "Aspecto");
        const QWidget& page = child(pricesetup, "TabAspecto");
        auto& grid = child<QTableView>(page, "DBGridPreco");
        click(page, "nbEdit");
        typeIntoCell(grid, 0, 1, "3,4");
        typeIntoCell(grid, 0, 3, "2,25");
        click(page, "nbPost");
    }
    start(sevenColours);
    // 9,003 × 3,40 for the stitches, 7 × 0,50 for the blocks, and one stop on six needles.
    EXPECT_EQ(text("EditTroca"), "7/1");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 36,36    C");
}

TEST_F(ViewerPrice, APriceRowCountsAsTypedBeforeItIsSaved) {
    start(sevenColours);
    TfbDM& fbDM = context().fbDM;
    const auto priceNow = [&fbDM] { return DesignPrice(fbDM, 7, 0, 9003, 1200, 400); };
    const struct {
        QString typed;
        double reais;  // what does not convert leaves the stored 2,00
    } cases[] = {{"2,75", 24.75825 + 3.50}, {"2.75", 18.006 + 3.50}, {"R$ 3", 18.006 + 3.50}};
    for (const auto& [typed, reais] : cases) {
        dialogs.expect("Configuração", [&](QDialog& dialog) {
            // The tab is hidden from the shop; its grid is the one that it would show.
            auto& tabs = *dialog.findChild<QTabWidget*>();
            tabs.setTabVisible(1, true);
            tabs.setCurrentIndex(1);
            QWidget& editor = typeIntoCell(*tabs.widget(1)->findChild<QTableView*>(), 0, 1, typed);
            EXPECT_TRUE(fbDM.Precos_base.isEditing());
            EXPECT_DOUBLE_EQ(priceNow(), reais) << typed.toStdString();
            QTest::keyClick(&editor, Qt::Key_Escape);
            clickButton(dialog, "Cancelar");
        });
        click(window(), "aConfig");
        EXPECT_EQ(text("LabelPreco"), "Preço R$ 21,51    C");
    }
}

TEST_F(ViewerPrice, ASetPriceHoldsUntilTheWorkedOutOneIsConfirmed) {
    useMachines("64");
    start(sevenColours);
    const Path sideFile = home() / "loja/flor.tfi";

    definePrice("22,51", "R$ 1.250,5");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 1250,50    D");
    EXPECT_EQ(text("Hoop"), "13 x 18 cm");
    using namespace std::string_literals;
    EXPECT_EQ(readText(sideFile), "\0\0\0\0\0\x8A\x93\x40\x2B\x23\0\0\xB0\x04\0\0\x90\x01\0\0\0\0\0\0"s);

    // The worked-out price is 22,506, which the prompt can only show rounded.
    definePrice("1250,50", "22,51");
    EXPECT_FALSE(platform::fileExists(sideFile));
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 22,51    C");
}

TEST_F(ViewerPrice, EachDesignShowsItsOwnHoopWhateverPriceIsShown) {
    const Path brooch = writeDesign("loja/broche.dst", {.width = 500, .height = 500});
    const Path large = writeDesign("loja/zebra.dst", {.width = 1150, .height = 1126});
    const Path huge = writeDesign("loja/enorme.dst", {.width = 4000});
    writeStoredPrice(large, {.reais = 40});
    start(brooch);
    EXPECT_EQ(text("Hoop"), "10 x 10 cm");

    // A set price is shown beside the hoop that takes its design, not the one that came before.
    select(large);
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 40,00    D");
    EXPECT_EQ(text("Hoop"), "13 x 18 cm");
    select(huge);
    EXPECT_EQ(text("Hoop"), "");

    context().folder.SetPathName(home());
    context().folder.SetPathName(home() / "loja");
    select(large);
    EXPECT_EQ(text("Hoop"), "13 x 18 cm");

    context().config.set(switches::ExibirPreco, false);
    select(brooch);
    EXPECT_EQ(text("LabelPreco"), "");
    EXPECT_EQ(text("Hoop"), "10 x 10 cm");
    select({});
    EXPECT_EQ(text("Hoop"), "");
}

TEST_F(ViewerPrice, ASetPriceTellsWhenItsDesignHasChanged) {
    start(sevenColours);
    definePrice("21,51", "30");
    EXPECT_EQ(child(window(), "LabelPreco").toolTip(), "");

    writeDesign(sevenColours, {.stitches = 500});
    choose(window(), "Atualizar1");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 30,00    D");
    EXPECT_EQ(child(window(), "LabelPreco").toolTip(), "Pontos: 9003 Largura: 1200 Altura: 400");
}

TEST_F(ViewerPrice, AnyStoredPriceButZeroIsTheSetOne) {
    using namespace std::string_literals;
    writeFile("loja/flor.tfi", "\0\0\0\0\0\0\x14\xC0\x2B\x23\0\0\xB0\x04\0\0\x90\x01\0\0\0\0\0\0"s);
    start(sevenColours);
    EXPECT_EQ(context().price.Preco(), -5.0);
    EXPECT_EQ(text("LabelPreco"), "Preço indefinido");
    dialogs.expect("Definir Preço", [](QDialog& prompt) {
        EXPECT_EQ(textOf(prompt, "EditPreco"), "-5,00");
        clickButton(prompt, "Cancelar");
    });
    choose(window(), "DefinirPreo1");
}

TEST_F(ViewerPrice, BadInputLeavesTheWorkedOutPrice) {
    start(sevenColours);
    for (const std::string& damaged :
         {std::string("short"), std::string(24, '\xFF'), std::string(24, '\0')}) {
        writeFile("loja/flor.TFI", damaged);
        choose(window(), "Atualizar1");
        EXPECT_EQ(text("LabelPreco"), "Preço R$ 21,51    C");
    }

    definePrice("21,51", "sem número");
    const auto failsWith = [&](const QString& typed, const QString& message) {
        dialogs.expect("Definir Preço", [=](QDialog& prompt) {
            typeInto(prompt, "EditPreco", typed);
            clickButton(prompt, "OK");
        });
        dialogs.expectMessage(message);
        choose(window(), "DefinirPreo1");
    };
    failsWith("1,2,3", "não é um valor numérico válido");
    const ReadOnly locked(home() / "loja");
    failsWith("40", "Acesso negado");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 21,51    C");
}

}  // namespace
}  // namespace zandor::test
