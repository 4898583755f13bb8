#include <QApplication>
#include <QDropEvent>
#include <QInputDialog>
#include <QListView>
#include <QMimeData>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestmouse.h>

#include "tests/support/restrictions.h"
#include "tests/viewer/viewer_fixture.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_folder.h"
#include "viewer/model/viewer_config.h"

namespace zandor::test {
namespace {

class Browsing : public ViewerTest {
protected:
    enum Tab { Explorer, Miniatura };

    void openTab(Tab tab) const { child<QTabWidget>(window(), "PageControl").setCurrentIndex(tab); }
    QListView& fileList() const { return child<QListView>(window(), "FileListBox"); }
    QString currentName() const { return toText(context().design.FileName().filename()); }

    /// Two trees have that name, and one of them shows.
    QTreeView& tree() const {
        const auto trees = window().findChildren<QTreeView*>("shTree");
        return **std::ranges::find_if(trees, &QWidget::isVisible);
    }

    static QPoint placeOf(QAbstractItemView& view, const QString& caption) {
        const QAbstractItemModel& model = *view.model();
        const QModelIndex item =
            model.match(model.index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchExactly | Qt::MatchRecursive)
                .value(0);
        if (!item.isValid() || !view.isVisible())
            throw std::runtime_error("cannot see " + caption.toStdString());
        view.scrollTo(item);
        return view.visualRect(item).center();
    }

    static void clickOn(QAbstractItemView& view, const QString& caption) {
        view.setFocus();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, placeOf(view, caption));
    }

    void openFolders(const QStringList& way) const {
        for (const QString& caption : way)
            clickOn(tree(), caption);
    }

    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < fileList().model()->rowCount(); ++row)
            names << fileList().model()->index(row, 0).data().toString();
        return names;
    }

    void expectListed(const QStringList& names) const {
        EXPECT_TRUE(eventually([&] { return listed() == names; }))
            << "listed " << listed().join(' ').toStdString() << " instead of "
            << names.join(' ').toStdString();
    }

    /// Waits until that cell has been drawn.
    TEmbThumbnail& cell(int index) const {
        const QString name = "MiniaturaEmb" + QString::number(index);
        std::ignore = eventually([&] {
            const auto* picture = window().findChild<TEmbThumbnail*>(name);
            return picture != nullptr && picture->isPictureReady();
        });
        return child<TEmbThumbnail>(window(), name);
    }

    void answerName(const QString& caption, const QString& name) {
        dialogs.expect(caption, [name](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(name);
            clickButton(dialog, "OK");
        });
    }
};

TEST_F(Browsing, LeadsFromAFolderToAPriceWithANeedleStop) {
    sql("UPDATE EQUIPAMENTO SET ATIVA = IIF(ID = 64, 1, 0)");
    writeDesign("Matrizes de João/Pé de ipê.DST", {.stitches = 9000, .blocks = 7});
    start();
    expectListed({"Ancora.dst", "Borboleta.pes", "Coracao.jef", "Girassol.pes", "Joaninha.dst", "Mandala.dst",
                  "Veleiro.jef"});

    openFolders({"Pasta pessoal", "Matrizes de João"});
    expectListed({"Pé de ipê.DST"});
    clickOn(fileList(), "Pé de ipê.DST");

    EXPECT_EQ(text("EditTroca"), "7/1");
    EXPECT_EQ(text("LabelPreco"), "Preço R$ 22,50    C");
    EXPECT_EQ(text("Hoop"), "4 x 6 cm");
}

TEST_F(Browsing, ListsInAReadersOrderAndOpensDesignsWhoseNamesAreNotUtf8) {
    setenv("LC_ALL", "C", 1);
    const Path latin1 = home() / "matrizes" / "CORA\xC7\xC3O.dst";  // as old media wrote it
    writeDesign(latin1, {.stitches = 1234});
    for (const char* name : {"Zebra.dst", "Índio.pes", "éguas.dst", "Árvore.pes", "bola.DST"})
        writeDesign(Path("matrizes") / name);
    start();
    openFolders({"Pasta pessoal", "matrizes"});
    const QString shown = QString::fromUtf8("CORA\uFFFD\uFFFDO.dst");
    expectListed({"Árvore.pes", "bola.DST", shown, "éguas.dst", "Índio.pes", "Zebra.dst"});

    clickOn(fileList(), shown);
    EXPECT_EQ(context().design.FileName(), latin1);
    EXPECT_EQ(text("EditPontos"), "1234");
    EXPECT_EQ(text("EditFeleName"), shown.chopped(4));

    openTab(Miniatura);
    EXPECT_EQ(cell(0).FileName(), toText(home() / "matrizes/Árvore.pes"));
    click(cell(2));
    EXPECT_EQ(toPath(cell(2).FileName()), latin1);
    EXPECT_EQ(text("LabelFileName"), toText(home()) + "/matrizes/" + shown);
    EXPECT_EQ(text("EditPontos"), "1234");
}

TEST_F(Browsing, TheLimitsChooseWhatIsListedAndAreKept) {
    writeDesign("loja/grande.dst", {.width = 2000, .height = 1500});
    writeDesign("loja/em pé.dst", {.width = 1200, .height = 1700});
    writeDesign("loja/flor10.pes", {.blocks = 4});
    writeFile("loja/notas.txt", "");
    writeFile("loja/tipo.exp", designOf({}).exp());
    start(writeDesign("loja/Flor2.PES"));
    expectListed({"em pé.dst", "Flor2.PES", "flor10.pes"});
    EXPECT_EQ(fileList().currentIndex().data().toString(), "Flor2.PES");

    click(window(), "cb90g");
    expectListed({"Flor2.PES", "flor10.pes"});
    EXPECT_FALSE(context().design.isSelected()) << "no design that was only measured may become current";

    typeInto(window(), "seLimiteTroca", "3");
    press(child(window(), "seLimiteTroca"), Qt::Key_Return);
    expectListed({"Flor2.PES"});

    start();
    expectListed({"Flor2.PES"});
    click(window(), "chAplicarLimite");
    choose(window(), "aAtulaizarLiumite");
    expectListed({"em pé.dst", "Flor2.PES", "flor10.pes", "grande.dst"});
}

TEST_F(Browsing, TheGridAnswersClicksAndKeysAndLetsGoWhenLeft) {
    writeDesign("loja/a.dst");
    writeFile("loja/b.dst", "damaged");
    start(writeDesign("loja/c.pes"));
    openTab(Miniatura);
    expectListed({"a.dst", "b.dst", "c.pes"});

    click(cell(0));
    EXPECT_EQ(text("LabelFileName"), toText(home() / "loja/a.dst"));
    const struct {
        Qt::Key key;
        const char* design;
        const char* stitches;
    } steps[] = {{Qt::Key_Left, "a.dst", "1000"},
                 {Qt::Key_Right, "b.dst", "0"},
                 {Qt::Key_Down, "c.pes", "1000"},
                 {Qt::Key_Right, "c.pes", "1000"}};
    for (const auto& [key, design, stitches] : steps) {
        press(*QApplication::focusWidget(), key);
        EXPECT_EQ(currentName(), design);
        EXPECT_EQ(text("EditPontos"), stitches);
    }

    writeDesign("loja/c.pes", {.stitches = 50});
    press(*QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(text("EditPontos"), "50");

    openTab(Explorer);
    EXPECT_FALSE(context().design.isSelected());
}

TEST_F(Browsing, ACellFollowsItsDesignThroughRecolouringAndRenaming) {
    start(writeDesign("loja/a.dst"));
    openTab(Miniatura);
    click(cell(0));
    const QImage before = cell(0).grab().toImage();

    writeFile("loja/a.rgb", Bytes{237, 23, 31, 0});
    context().design.RefreshDesignPanel();
    EXPECT_TRUE(eventually([&] { return cell(0).grab().toImage() != before; }));

    typeInto(window(), "EditFeleName", "b");
    click(window(), "btnRename");
    expectListed({"b.dst"});
    EXPECT_EQ(cell(0).FileName(), toText(home() / "loja/b.dst"));
}

TEST_F(Browsing, ARenamedDesignTakesItsPlaceInTheOrder) {
    writeDesign("loja/abelha.dst");
    writeDesign("loja/Bola.pes", {.stitches = 2000});
    start(writeDesign("loja/Zebra.dst"));
    expectListed({"abelha.dst", "Bola.pes", "Zebra.dst"});

    typeInto(window(), "EditFeleName", "Antílope");
    click(window(), "btnRename");
    expectListed({"abelha.dst", "Antílope.dst", "Bola.pes"});
    EXPECT_EQ(fileList().currentIndex().data().toString(), "Antílope.dst");
    press(window(), Qt::Key_F5);
    expectListed({"abelha.dst", "Antílope.dst", "Bola.pes"});
    EXPECT_EQ(fileList().currentIndex().data().toString(), "Antílope.dst");

    openTab(Miniatura);
    click(cell(1));
    typeInto(window(), "EditFeleName", "zebra");
    click(window(), "btnRename");
    expectListed({"abelha.dst", "Bola.pes", "zebra.dst"});
    EXPECT_EQ(toPath(cell(1).FileName()), home() / "loja/Bola.pes");
    EXPECT_EQ(toPath(cell(2).FileName()), home() / "loja/zebra.dst");
    click(cell(1));
    EXPECT_EQ(text("EditPontos"), "2000");
}

TEST_F(Browsing, ALargeFolderHasCellsOnlyForWhatIsInView) {
    constexpr int kCount = 400;
    for (int i = 0; i < kCount; ++i)
        writeDesign("loja/" + std::to_string(i) + ".dst", {.stitches = 10 + i});
    start();
    openTab(Miniatura);
    openFolders({"Pasta pessoal", "loja"});
    ASSERT_TRUE(eventually([this] { return listed().size() == kCount; }));

    auto& grid = child<QAbstractScrollArea>(window(), "sbLirse");
    grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    click(cell(kCount - 1));
    EXPECT_EQ(text("EditPontos"), "409");
    EXPECT_LT(grid.findChildren<TEmbThumbnail*>().size(), kCount / 4);
}

TEST_F(Browsing, AFolderThatCannotBeReadIsEmptyAndTheOthersStillOpen) {
    writeDesign("fechada/a.dst");
    writeDesign("aberta/b.dst");
    const Unreadable locked(home() / "fechada");
    start();
    openFolders({"Pasta pessoal", "fechada"});
    expectListed({});
    openFolders({"aberta"});
    expectListed({"b.dst"});
}

TEST_F(Browsing, TheTreeMovesBetweenTheTabAndItsOwnWindow) {
    writeDesign("loja/a.dst");
    start();
    openTab(Miniatura);
    EXPECT_FALSE(child(window(), "btnFolde").isEnabled());
    click(window(), "btnFoldeMiniatura");

    start();
    EXPECT_FALSE(child(window(), "PanelMiniaturaExplorer").isVisible());
    click(window(), "btnFolde");
    QWidget& folderWindow = child(window(), "FFolder");
    showAndActivate(folderWindow);
    EXPECT_EQ(tree().window(), &folderWindow);
    openFolders({"Pasta pessoal", "loja"});
    expectListed({"a.dst"});

    click(window(), "btnFoldeMiniatura");
    EXPECT_FALSE(folderWindow.isVisible());
    EXPECT_EQ(tree().window(), &window());
    EXPECT_TRUE(context().config.isOn(switches::FMiniatura));
}

TEST_F(Browsing, FoldersAreRenamedMovedAndDeletedWithoutReplacingAny) {
    writeDesign("loja/velha/a.dst");
    std::filesystem::create_directories(home() / "loja/ocupada");
    start();
    openTab(Miniatura);
    openFolders({"Pasta pessoal", "loja", "velha"});

    for (const auto& [name, refusal] : {std::pair{"ocupada", "Já existe"}, {"../fora", "inválido"}}) {
        answerName("Renomear", name);
        dialogs.expectMessage(refusal);
        choose(window(), "pmRenomearPasta");
    }
    answerName("Renomear", "nova");
    choose(window(), "pmRenomearPasta");
    EXPECT_EQ(context().folder.PathName(), home() / "loja/nova/");

    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile(toText(home() / "loja/nova"))});
    const QPoint target = placeOf(tree(), "ocupada");
    QDragEnterEvent enter(target, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QDropEvent drop(target, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    dialogs.expectMessage(R"(Mover a pasta "nova" para "ocupada"?)", "Sim");
    QApplication::sendEvent(tree().viewport(), &enter);
    QApplication::sendEvent(tree().viewport(), &drop);
    ASSERT_TRUE(eventually([this] { return context().folder.PathName() == home() / "loja/ocupada/nova/"; }));
    expectListed({"a.dst"});

    dialogs.expectMessage("lixeira", "Sim");
    choose(window(), "pmExcluirPasta");
    EXPECT_TRUE(platform::fileExists(home() / ".local/share/Trash/files/nova/a.dst"));
    EXPECT_EQ(context().folder.PathName(), home() / "loja/ocupada/");
}

TEST_F(Browsing, AFolderWhoseNameIsNotUtf8IsOpenedMovedAndRenamed) {
    const Path latin1 = home() / "loja/CORA\xC7\xC3O";
    writeDesign(latin1 / "a.dst");
    std::filesystem::create_directories(home() / "loja/ocupada");
    start();
    openTab(Miniatura);
    const QString shown = QString::fromUtf8("CORA\uFFFD\uFFFDO");
    openFolders({"Pasta pessoal", "loja", shown});
    expectListed({"a.dst"});
    EXPECT_EQ(context().folder.PathName(), latin1 / "");

    answerName("Renomear", shown);  // as it was proposed
    choose(window(), "pmRenomearPasta");
    EXPECT_TRUE(platform::folderExists(latin1));

    QMimeData dragged;
    dragged.setUrls({fileAddress(latin1)});
    const QPoint target = placeOf(tree(), "ocupada");
    QDragEnterEvent enter(target, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QDropEvent drop(target, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    dialogs.expectMessage("Mover a pasta \"" + shown + R"(" para "ocupada"?)", "Sim");
    QApplication::sendEvent(tree().viewport(), &enter);
    QApplication::sendEvent(tree().viewport(), &drop);
    const Path moved = home() / "loja/ocupada/CORA\xC7\xC3O/";
    ASSERT_TRUE(eventually([&] { return context().folder.PathName() == moved; }));

    answerName("Renomear", "Coração");
    choose(window(), "pmRenomearPasta");
    EXPECT_EQ(context().folder.PathName(), home() / "loja/ocupada/Coração/");
    expectListed({"a.dst"});
}

}  // namespace
}  // namespace zandor::test
