#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QListView>
#include <QtTest/qtestmouse.h>

#include "platform/side_files.h"
#include "tests/support/restrictions.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_folder.h"
#include "viewer/model/stored_price.h"
#include "viewer/model/viewer_config.h"

namespace zandor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewerFiles : public ViewerTest {
protected:
    void renameTo(const QString& name) {
        typeInto(window(), "EditFeleName", name);
        click(window(), "btnRename");
    }

    /// Answers the questions that follow the file dialog, each by a part of its text and a button.
    void copyAs(const Path& target, std::initializer_list<std::pair<QString, QString>> answers = {}) {
        dialogs.expectFileDialog(target);
        for (const auto& [question, button] : answers)
            dialogs.expectMessage(question, button);
        choose(window(), "Cpiararquivo1");
    }

    const Path& current() const { return context().design.FileName(); }
    int listed() const { return child<QListView>(window(), "FileListBox").model()->rowCount(); }

    const Path shop = home() / "loja";
    const Path trash = home() / ".local/share/Trash/files";
    const Path rose = writeDesign("loja/rosa.DST");
    const Path colours = writeFile("loja/rosa.RGB", "rose");
};

TEST_F(ViewerFiles, ARenamedDesignKeepsItsFolderItsColoursAndItsPrice) {
    writeStoredPrice(rose, {.reais = 7});
    writeFile("loja/rosa.tfc", "names");
    start(writeDesign("outra/lirio.pes"));
    select(rose);
    EXPECT_EQ(text("EditFeleName"), "rosa");
    EXPECT_FALSE(child(window(), "btnRename").isVisible());

    renameTo("flor v1.2");
    EXPECT_THAT(namesIn(shop),
                ElementsAre("flor v1.2.DST", "flor v1.2.rgb", "flor v1.2.tfc", "flor v1.2.tfi"));
    EXPECT_EQ(current(), shop / "flor v1.2.DST");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 7,00    D");
    EXPECT_FALSE(child(window(), "btnRename").isVisible());

    choose(window(), "pmItemCopiarEndereco");
    EXPECT_EQ(QApplication::clipboard()->text(), toText(shop / "flor v1.2.DST"));
}

TEST_F(ViewerFiles, ARefusedRenameChangesNothing) {
    writeFile("loja/lirio.DST", "another");
    start(rose);
    const auto before = namesIn(shop);
    for (const QString& name : QStringList{"lirio", "../fora", "", QString(300, 'a')}) {
        renameTo(name);
        EXPECT_EQ(namesIn(shop), before) << name.toStdString();
        EXPECT_EQ(text("EditFeleName"), "rosa");
    }
    const ReadOnly locked(shop);
    renameTo("flor");
    EXPECT_EQ(current(), rose);
    EXPECT_EQ(readText(shop / "lirio.DST"), "another");
}

TEST_F(ViewerFiles, TwoTypesOfOneDesignShareItsPriceThroughARename) {
    writeStoredPrice(rose, {.reais = 7});
    const Path brother = writeDesign("loja/rosa.pes");
    start(rose);
    renameTo("flor");
    EXPECT_THAT(namesIn(shop), ElementsAre("flor.DST", "flor.rgb", "flor.tfi", "rosa.pes", "rosa.tfi"));
    select(brother);
    renameTo("flor");
    EXPECT_THAT(namesIn(shop), ElementsAre("flor.DST", "flor.pes", "flor.rgb", "flor.tfi"));
}

TEST_F(ViewerFiles, ARenameLeavesANamesakeInAnotherLetterCaseThePriceThatTheyShare) {
    writeStoredPrice(rose, {.reais = 7});
    const Path brother = writeDesign("loja/Rosa.pes");
    start(brother);
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 7,00    D");
    select(rose);
    renameTo("flor");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 7,00    D");
    select(brother);
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 7,00    D");
}

TEST_F(ViewerFiles, ARenameDoesNotAdoptWhatAnotherDesignLeftBehind) {
    writeStoredPrice(shop / "flor.dst", {.reais = 99});
    writeFile("loja/flor.rgb", "left");
    start(rose);
    dialogs.expectMessage(R"("flor.rgb", "flor.tfi")", "Não");
    renameTo("flor");
    EXPECT_EQ(current(), rose);
    EXPECT_EQ(readText(shop / "flor.rgb"), "left");

    dialogs.expectMessage("flor.rgb", "Sim");
    renameTo("flor");
    EXPECT_THAT(namesIn(shop), ElementsAre("flor.DST", "flor.rgb"));
    EXPECT_EQ(readText(shop / "flor.rgb"), "rose");
    EXPECT_THAT(namesIn(trash), ElementsAre("flor.rgb", "flor.tfi"));
}

// Designs of one name and two types share the side files under it: a rename or a copy beside such a
// namesake must not hand either one the other's price and thread names unasked. Names that differ only in
// letter case are one name to a file system that ignores case, and so to the side files.
TEST_F(ViewerFiles, ARenameBesideANamesakeOfAnotherTypeAsksBeforeTheyShareAPrice) {
    const struct {
        const char* design;
        double ours;
        const char* namesake;
        double theirs;
        const char* newName;         ///< nullptr: the namesake's
        const char* theirsStoredAs;  ///< nullptr: under the namesake's name
        const char* question;
        const char* renamedPrice;
        const char* namesakePrice;
    } cases[] = {
        {"Mandala.dst", 75.5, "Girassol.pes", 0, nullptr, nullptr,
         R"(O preço e os nomes de linha de "Mandala.dst" passariam a valer também para "Girassol.pes".)",
         "Preço R$ 75,50    D", "Preço R$ 75,50    D"},
        {"Joaninha.dst", 0, "Borboleta.pes", 99, nullptr, nullptr,
         R"(O preço de "Borboleta.pes" passaria a valer também para "Joaninha.dst".)", "Preço R$ 99,00    D",
         "Preço R$ 99,00    D"},
        {"Cravo.dst", 12, "Lirio.pes", 99, nullptr, nullptr,
         R"(O preço de "Cravo.dst" passaria a valer também para "Lirio.pes", e o que está guardado iria para a lixeira.)",
         "Preço R$ 12,00    D", "Preço R$ 12,00    D"},
        // The namesake reads the side files of the all-lower spelling when it has none of its own.
        {"Margarida.dst", 75.5, "Girassol.pes", 0, "girassol", nullptr,
         R"(O preço e os nomes de linha de "Margarida.dst" passariam a valer também para "Girassol.pes".)",
         "Preço R$ 75,50    D", "Preço R$ 75,50    D"},
        {"Abelha.dst", 0, "Libelula.pes", 99, "libelula", "libelula.pes",
         R"(O preço de "Libelula.pes" passaria a valer também para "Abelha.dst".)", "Preço R$ 99,00    D",
         "Preço R$ 99,00    D"},
        // And the design, under a name in mixed case, reads theirs.
        {"Formiga.dst", 0, "aranha.pes", 99, "Aranha", nullptr,
         R"(O preço de "aranha.pes" passaria a valer também para "Formiga.dst".)", "Preço R$ 99,00    D",
         "Preço R$ 99,00    D"},
        {"Cigarra.dst", 12, "vespa.pes", 99, "Vespa", nullptr,
         R"(O preço de "Cigarra.dst" passaria a valer também para "vespa.pes", e o que está guardado iria para a lixeira.)",
         "Preço R$ 12,00    D", "Preço R$ 12,00    D"},
    };
    start(rose);
    for (const auto& run : cases) {
        const Path folder = home() / "casos" / run.design;
        const Path design = writeDesign(folder / run.design);
        const Path namesake = writeDesign(folder / run.namesake);
        if (run.ours != 0) {
            writeStoredPrice(design, {.reais = run.ours});
            writeFile(Path(design).replace_extension(".tfc"), "Mandala's names");
        }
        if (run.theirs != 0)
            writeStoredPrice(run.theirsStoredAs ? folder / run.theirsStoredAs : namesake,
                             {.reais = run.theirs});
        select(namesake);
        const QString namesakeBefore = text("LabelPreco");
        select(design);
        const QString before = text("LabelPreco");
        const auto files = namesIn(folder);
        const auto theirsFile = platform::findSideFile(namesake, ".tfi");
        const std::string theirs = theirsFile ? readText(*theirsFile) : "";

        const QString newName = run.newName ? QString(run.newName) : toText(namesake.stem());
        dialogs.expectMessage(run.question, "Não");
        renameTo(newName);
        EXPECT_EQ(namesIn(folder), files) << run.design;
        EXPECT_EQ(current(), design);
        EXPECT_EQ(text("EditFeleName"), toText(design.stem()));
        EXPECT_EQ(text("LabelPreco"), before);
        select(namesake);
        EXPECT_EQ(text("LabelPreco"), namesakeBefore) << run.design;

        select(design);
        dialogs.expectMessage('"' + toText(namesake.filename()) + '"', "Sim");
        renameTo(newName);
        EXPECT_EQ(current(), folder / (newName + ".dst").toStdString());
        EXPECT_EQ(text("LabelPreco"), run.renamedPrice);
        select(namesake);
        EXPECT_EQ(text("LabelPreco"), run.namesakePrice) << run.design;
        if (run.ours != 0 && run.theirs != 0) {
            EXPECT_EQ(readText(trash / theirsFile->filename()), theirs) << run.design;
        }
    }
    EXPECT_TRUE(dialogs.allAnswered());
}

// Where no design reads the side files under the new name, nothing is asked and nothing changes hands.
TEST_F(ViewerFiles, ARenameToAnotherSpellingOfANamesakeKeepsApartWhatItDoesNotShare) {
    const Path ant = writeDesign("loja/Formiga.dst");
    writeStoredPrice(ant, {.reais = 12});
    const Path spider = writeDesign("loja/aranha.pes");
    const Path wasp = writeDesign("loja/Vespa.pes");
    writeStoredPrice(wasp, {.reais = 99});
    start(spider);
    const QString spidersPrice = text("LabelPreco");
    select(ant);
    renameTo("Aranha");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 12,00    D");
    renameTo("vespa");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 12,00    D");
    select(spider);
    EXPECT_EQ(text("LabelPreco"), spidersPrice);
    select(wasp);
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 99,00    D");
    EXPECT_THAT(namesIn(shop), ElementsAre("Vespa.pes", "Vespa.tfi", "aranha.pes", "rosa.DST", "rosa.RGB",
                                           "vespa.dst", "vespa.tfi"));
}

TEST_F(ViewerFiles, TwoTypesOfOneDesignMaySharePricesWithoutAQuestion) {
    writeStoredPrice(rose, {.reais = 7});
    writeStoredPrice(writeDesign("loja/flor.pes"), {.reais = 7});
    start(rose);
    renameTo("flor");
    EXPECT_THAT(namesIn(shop), ElementsAre("flor.DST", "flor.pes", "flor.rgb", "flor.tfi"));
}

TEST_F(ViewerFiles, ACopyBesideANamesakeOfAnotherTypeAsksBeforeItTakesItsPrice) {
    const Path mandala = writeDesign("loja/Mandala.dst");
    writeStoredPrice(mandala, {.reais = 75.5});
    const Path sunflower = writeDesign("copias/Girassol.pes");
    writeStoredPrice(sunflower, {.reais = 99});
    writeFile("copias/Girassol.tfc", "Girassol's names");
    start(mandala);
    const auto files = namesIn(home() / "copias");

    copyAs(home() / "copias/Girassol.dst",
           {{R"(A cópia "Girassol.dst" teria o mesmo nome que "Girassol.pes", )", "Não"}});
    EXPECT_EQ(namesIn(home() / "copias"), files);

    copyAs(
        home() / "copias/Girassol.dst",
        {{R"(O preço e os nomes de linha de "Girassol.pes" passariam a valer também para a cópia.)", "Sim"}});
    select(home() / "copias/Girassol.dst");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 99,00    D");

    // The colours of a ".dst" go with its copy, and so reach an ".exp" of that name.
    select(rose);
    writeFile("copias/folha.exp", designOf({}).exp());
    copyAs(home() / "copias/folha.DST",
           {{R"(As cores de "rosa.DST" passariam a valer também para "folha.exp".)", "Sim"}});
    EXPECT_EQ(readText(home() / "copias/folha.rgb"), "rose");

    // A namesake in another letter case reads the side files of the all-lower spelling.
    const Path clover = writeFile("copias/Trevo.exp", designOf({}).exp());
    copyAs(home() / "copias/trevo.DST",
           {{R"(As cores de "rosa.DST" passariam a valer também para "Trevo.exp".)", "Sim"}});
    EXPECT_EQ(platform::findSideFile(clover, ".rgb"), home() / "copias/trevo.rgb");
    EXPECT_EQ(readText(home() / "copias/trevo.rgb"), "rose");

    const Path cactus = writeDesign("copias/Cacto.pes");
    writeStoredPrice(home() / "copias/cacto.pes", {.reais = 45});
    for (const char* answer : {"Não", "Sim"}) {
        copyAs(home() / "copias/cacto.dst",
               {{R"(O preço de "Cacto.pes" passaria a valer também para a cópia.)", answer}});
    }
    select(cactus);
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 45,00    D");
    select(home() / "copias/cacto.dst");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 45,00    D");
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ViewerFiles, ACopyOverADesignDoesNotKeepItsPriceUnasked) {
    const Path lily = writeDesign("loja/lirio.dst");
    writeStoredPrice(lily, {.reais = 99});
    writeFile("loja/lirio.tfc", "lily's names");
    start(rose);
    const QString worked = text("LabelPreco");
    for (const char* answer : {"Não", "Sim"})
        copyAs(lily, {{"Deseja substituí-lo?", "Sim"}, {R"("lirio.tfi", "lirio.tfc")", answer}});
    EXPECT_THAT(namesIn(trash), ElementsAre("lirio.tfc", "lirio.tfi"));
    select(lily);
    EXPECT_EQ(text("LabelPreco"), worked);
}

TEST_F(ViewerFiles, ACopyTakesTheColoursUnderItsOwnName) {
    writeFile("copias/nova.v2.rgb", "older");
    start(rose);
    copyAs({});
    copyAs(home() / "copias/nova.v2");
    EXPECT_THAT(namesIn(home() / "copias"), ElementsAre("nova.v2.DST", "nova.v2.rgb"));
    EXPECT_EQ(readText(home() / "copias/nova.v2.DST"), readText(rose));
    EXPECT_EQ(readText(home() / "copias/nova.v2.rgb"), "rose");

    dialogs.expectFileDialog(rose);
    dialogs.expectMessage("são o mesmo");
    choose(window(), "Cpiararquivo1");

    select(writeFile("loja/folha.exp", designOf({}).exp()));
    dialogs.expect("Salvar Cópia do Arquivo", [](QDialog& dialog) {
        EXPECT_THAT(static_cast<QFileDialog&>(dialog).nameFilters(), ElementsAre("EXP Melco (*.exp)"));
        EXPECT_EQ(textOf(dialog, "fileNameEdit"), "folha.exp");
        dialog.reject();
    });
    choose(window(), "Cpiararquivo1");
}

TEST_F(ViewerFiles, CopiesAndDeletesADesignWhoseNameIsNotUtf8) {
    const Path latin1 = shop / "CORA\xC7\xC3O.DST";
    std::filesystem::rename(rose, latin1);
    std::filesystem::rename(colours, shop / "CORA\xC7\xC3O.rgb");
    std::filesystem::create_directory(home() / "copias");
    start(latin1);
    copyAs(home() / "copias/coracao");
    EXPECT_THAT(namesIn(home() / "copias"), ElementsAre("coracao.DST", "coracao.rgb"));
    EXPECT_EQ(readText(home() / "copias/coracao.DST"), readText(latin1));
    EXPECT_EQ(readText(home() / "copias/coracao.rgb"), "rose");

    // Taken as it is proposed, the name keeps its bytes.
    dialogs.expect("Salvar Cópia do Arquivo", [&](QDialog& dialog) {
        EXPECT_EQ(textOf(dialog, "fileNameEdit"), toText(latin1.filename()));
        static_cast<QFileDialog&>(dialog).setDirectory(toText(home() / "copias"));
        dialog.accept();
    });
    choose(window(), "Cpiararquivo1");
    EXPECT_EQ(readText(home() / "copias" / latin1.filename()), readText(latin1));

    dialogs.expectMessage(QString::fromUtf8("\"CORA\uFFFD\uFFFDO.DST\""), "Sim");
    choose(window(), "Deletar1");
    EXPECT_FALSE(platform::fileExists(latin1));
    EXPECT_TRUE(platform::fileExists(trash / latin1.filename()));
}

TEST_F(ViewerFiles, ARenameKeepsTheBytesOfANameThatIsNotUtf8) {
    const Path latin1 = shop / "CORA\xC7\xC3O.DST";
    std::filesystem::rename(rose, latin1);
    std::filesystem::rename(colours, shop / "CORA\xC7\xC3O.rgb");
    start(latin1);
    const QString shown = QString::fromUtf8("CORA\uFFFD\uFFFDO");
    EXPECT_EQ(text("EditFeleName"), shown);

    renameTo(shown + "X");
    EXPECT_EQ(current(), shop / "CORA\xC7\xC3OX.DST");
    EXPECT_THAT(namesIn(shop), ElementsAre("CORA\xC7\xC3OX.DST", "CORA\xC7\xC3OX.rgb"));

    // Which byte a mark stood for is known only where it stands.
    const QString mark(QChar(0xFFFD));
    for (const QString& name : {mark + mark + "CORAOX", "CORA" + mark + mark + mark + "OX"}) {
        dialogs.expectMessage(R"(O arquivo "CORA��OX.DST" não foi renomeado)");
        renameTo(name);
        EXPECT_THAT(namesIn(shop), ElementsAre("CORA\xC7\xC3OX.DST", "CORA\xC7\xC3OX.rgb"));
        EXPECT_EQ(text("EditFeleName"), shown + "X");
    }
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ViewerFiles, DeletingAsksAndGoesToTheTrash) {
    start(rose);
    ASSERT_TRUE(eventually([&] { return listed() == 1; }));
    dialogs.expectMessage("rosa.DST", "Não");
    choose(window(), "Deletar1");
    EXPECT_TRUE(platform::fileExists(rose));

    dialogs.expectMessage("rosa.DST", "Sim");
    choose(window(), "Deletar1");
    EXPECT_THAT(namesIn(trash), ElementsAre("rosa.DST"));
    EXPECT_TRUE(eventually([&] { return listed() == 0; }));
    EXPECT_EQ(current(), "");
    for (const char* item : {"Copiar1", "Deletar1", "Cpiararquivo1", "pmItemCopiarEndereco"})
        EXPECT_ANY_THROW(choose(window(), item)) << item;
}

// Written beside no design, a side file would wait there for the next design of that name.
TEST_F(ViewerFiles, NothingIsWrittenForADesignThatAnotherProgramRemoved) {
    const auto refused = [this] {
        dialogs.expectWholeMessage("O arquivo não foi encontrado:\r\n" + toText(rose));
    };
    const std::function<void()> writers[] = {
        [&] {
            click(window(), "btnDefenirCorLinha");
            refused();
            clickButton(child(window(), "fDefinirCores"), "Salvar");
            EXPECT_FALSE(child(window(), "fDefinirCores").isVisible());
        },
        [&] {
            dialogs.expect("Definir Preço", [](QDialog& prompt) {
                typeInto(prompt, "EditPreco", "30");
                clickButton(prompt, "OK");
            });
            refused();
            choose(window(), "DefinirPreo1");
        },
        [&] {
            // The part is read from the file, which is gone.
            dialogs.expect("Parte 1 / 0 pontos ", [](QDialog& part) { click(part, "PLButtonCor2"); });
            refused();
            click(window(), "PanelCor0");
        },
    };
    start(rose);
    for (const auto& write : writers) {
        writeDesign(rose);
        context().folder.listAgain();
        select(rose);
        ASSERT_TRUE(eventually([&] { return listed() == 1; }));
        platform::removeFile(rose);
        write();
        ASSERT_TRUE(eventually([&] { return dialogs.allAnswered(); }));
        EXPECT_THAT(namesIn(shop), ElementsAre("rosa.RGB"));
        EXPECT_EQ(readText(colours), "rose");
        EXPECT_EQ(current(), "");
        EXPECT_EQ(text("EditFeleName"), "");
        EXPECT_TRUE(eventually([&] { return listed() == 0; }));
    }
}

TEST_F(ViewerFiles, ADoubleClickHandsTheEditorOneArgument) {
    const RecordingProgram editor("meu editor");
    const RecordingProgram unused("outro");
    start(writeFile("loja/folha.exp", designOf({}).exp()));
    context().config.setEditorFor(".EXP", toText(unused.path()));
    context().config.setEditorFor(".DST", toText(editor.path()));
    const Path awkward = writeDesign("loja/-o \"a\" $(b).dst");
    for (const Path& design : {Path(current()), writeDesign("loja/sem editor.pes"), awkward}) {
        select(design);
        QTest::mouseDClick(&child(window(), "Emb1"), Qt::LeftButton);
    }
    ASSERT_TRUE(eventually([&] { return !editor.arguments().empty(); }));
    EXPECT_THAT(editor.arguments(), ElementsAre(awkward.string()));
    EXPECT_THAT(unused.arguments(), IsEmpty());
}

}  // namespace
}  // namespace zandor::test
