#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QListView>
#include <QtTest/qtestmouse.h>

#include "tests/support/restrictions.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/current_design.h"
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

    void copyAs(const Path& target) {
        dialogs.expectFileDialog(target);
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
