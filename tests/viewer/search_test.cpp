#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QIcon>
#include <QMimeData>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/qtestmouse.h>

#include "platform/folder_walk.h"
#include "tests/support/restrictions.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/current_design.h"
#include "viewer/search/search_query.h"

namespace zandor::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(SearchQuery, TellsTheWantedNames) {
    const struct {
        QStringList types;
        const char* extension;
        const char* namePart;
        const char* masks;
        std::vector<const char*> wanted;
        std::vector<const char*> unwanted;
    } cases[] = {
        {{"PES"}, "", "", "*.pes", {"a.PES", "a.b.pes", "a.pe"}, {"pes", "a.pes.bak", "a.dst"}},
        {{"PES", "DST"}, " hus ", "", "*.pes;*.dst;*.hus", {"a.dst", "a.HUS"}, {"a.jef"}},
        {{}, "*", "ação", "*.*", {"CORAÇÃO.txt", "ação"}, {"rosa.dst"}},
        {{}, "", "", "", {}, {"a.dst", "a", "a."}},
    };
    for (const auto& [types, extension, namePart, masks, wanted, unwanted] : cases) {
        EXPECT_EQ(BuildSearchMasks(types, extension), masks);
        const NameTest matches({.NamePart = namePart, .Masks = masks});
        EXPECT_THAT(wanted, testing::Each(testing::Truly(matches)));
        EXPECT_THAT(unwanted, testing::Each(testing::Not(testing::Truly(matches))));
    }
}

TEST(SearchWalk, StaysOutOfTheKernelsFileSystems) {
    const platform::FolderVisitor visitor{
        [](const Path& folder) { ADD_FAILURE() << folder; }, [](std::string_view) { return false; }, {}};
    for (const char* folder : {"/proc", "/sys/kernel"})
        platform::walkFolders(folder, false, visitor, {});
}

class ViewerSearch : public ViewerTest {
protected:
    void openTab() {
        start();
        child<QTabWidget>(window(), "PageControl").setCurrentIndex(2);
    }

    void pickFolder(const Path& folder) {
        dialogs.expectFileDialog(folder);
        click(window(), "btnPastaPesq");
    }

    void awaitEnd() {
        ASSERT_TRUE(eventually([&] { return text("btnProcurar") == "Procurar"; }));
    }

    void search() {
        click(window(), "btnProcurar");
        awaitEnd();
    }

    QTableView& list() const { return child<QTableView>(window(), "fl"); }
    QString cell(int row, int column) const { return list().model()->index(row, column).data().toString(); }

    QStringList names() const {
        QStringList found;
        for (int row = 0; row < list().model()->rowCount(); ++row)
            found << cell(row, 0);
        return found;
    }

    QPoint clickRow(int row) {
        const QPoint place = list().visualRect(list().model()->index(row, 0)).center();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, place);
        return place;
    }

    const Path shop = home() / "loja";
    const Path rose = writeDesign("loja/flores/Rosa.DST");
};

TEST_F(ViewerSearch, WalksTheTreeAndKeepsOutOfWhatItShould) {
    for (const char* name :
         {"a.pes", ".oculto.jef", "leia.txt", ".git/b.pes", "pasta.dst/c.pes", "fechada/d.pes"})
        writeFile(shop / name, "");
    fs::create_directory_symlink(shop, shop / "flores/laço");
    fs::create_symlink(rose, shop / "atalho.dst");
    fs::create_symlink("nowhere", shop / "solto.dst");
    const Unreadable closed(shop / "fechada");
    openTab();
    pickFolder(shop);
    search();
    EXPECT_THAT(names(), UnorderedElementsAre("a.pes", ".oculto.jef", "atalho.dst", "c.pes", "Rosa.DST"));
    EXPECT_EQ(text("sbPesquisa"), "5 arquivos encontrados do tipo *.pes;*.dst;*.jef com o nome ");

    click(window(), "chkRecursive");
    click(window(), "inADD");
    typeInto(window(), "eNome", "LEIA");
    typeInto(window(), "cbContainText", "*");
    search();
    EXPECT_EQ(names().mid(5), QStringList{"leia.txt"});
    EXPECT_EQ(text("sbPesquisa"), "1 arquivo encontradosdo tipo *.pes;*.dst;*.jef;*.* com o nome LEIA");

    click(window(), "inADD");
    typeInto(window(), "eNome", "info");
    search();
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_EQ(text("sbPesquisa"),
              "nenhum arquivo do tipo *.pes;*.dst;*.jef;*.* com o nome info foi encontrado");
    pickFolder({});
    EXPECT_EQ(text("PathPesq"), "Computador");
}

TEST_F(ViewerSearch, ARowTellsOfItsFileAndStandsForIt) {
    const RecordingProgram opener("xdg-open");
    QFile file(toText(rose));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime({2020, 3, 4}, {5, 6, 7}), QFileDevice::FileModificationTime);
    file.setFileTime(QDateTime({2021, 11, 30}, {12, 0}), QFileDevice::FileAccessTime);
    openTab();
    pickFolder(shop);
    search();
    EXPECT_EQ(cell(0, 1), toText(shop / "flores/"));
    EXPECT_EQ(cell(0, 2), QString::number(file.size()) + " bytes");
    EXPECT_TRUE(QDate::fromString(cell(0, 3), "dd/MM/yyyy").isValid());
    EXPECT_EQ(cell(0, 4), "30/11/2021");
    EXPECT_EQ(cell(0, 5), "04/03/2020 05:06:07");
    for (const char* item : {"pmAbriLA", "pmCopiarEnderecoPesquisa", "SalvarCpiadoArquivo1"})
        EXPECT_ANY_THROW(choose(window(), item)) << item;

    const QPoint place = clickRow(0);
    EXPECT_EQ(context().design.FileName(), rose);
    typeInto(window(), "EditFeleName", "flor");
    press(child(window(), "EditFeleName"), Qt::Key_Return);
    const Path renamed = shop / "flores/flor.DST";
    EXPECT_THAT(names(), ElementsAre("flor.DST"));
    choose(window(), "pmCopiarEnderecoPesquisa");
    EXPECT_EQ(QApplication::clipboard()->text(), toText(renamed));
    choose(window(), "pmAbriLA");
    EXPECT_TRUE(eventually([&] { return opener.arguments() == std::vector{(shop / "flores").string()}; }));
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, place);
    EXPECT_TRUE(eventually([&] { return opener.arguments() == std::vector{renamed.string()}; }));

    select(writeDesign("outra.pes"));
    EXPECT_ANY_THROW(choose(window(), "pmAbriLA"));
}

TEST_F(ViewerSearch, FindsDesignsWhoseNamesAreNotUtf8AndListsAFoldersInAReadersOrder) {
    const Path latin1 = writeDesign(shop / "flores" / "CORA\xC7\xC3O.dst");
    for (const char* name : {"flores/Zebra.dst", "flores/éguas.dst", "flores/coelho.pes", "Árvore.pes"})
        writeDesign(shop / name);
    openTab();
    pickFolder(shop);
    search();
    const QString shown = QString::fromUtf8("CORA\uFFFD\uFFFDO.dst");
    EXPECT_THAT(names(),
                ElementsAre("Árvore.pes", "coelho.pes", shown, "éguas.dst", "Rosa.DST", "Zebra.dst"));

    typeInto(window(), "eNome", "cora");
    search();
    ASSERT_THAT(names(), ElementsAre(shown));
    EXPECT_EQ(cell(0, 1), toText(shop / "flores/"));
    clickRow(0);
    EXPECT_EQ(context().design.FileName(), latin1);
    choose(window(), "pmCopiarEnderecoPesquisa");
    EXPECT_EQ(QApplication::clipboard()->text(), toText(shop / "flores/") + shown);
    EXPECT_EQ(pathOfAddress(QApplication::clipboard()->mimeData()->urls().value(0)), latin1);
}

TEST_F(ViewerSearch, ARowShowsTheDesktopsIconForItsType) {
    // A desktop whose icon theme knows text files only.
    writeFile("icones/tema/index.theme",
              "[Icon Theme]\nName=tema\nDirectories=mimetypes\n\n[mimetypes]\nSize=16\nType=Scalable\n");
    writeFile(
        "icones/tema/mimetypes/text-plain.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16"/></svg>)");
    QIcon::setThemeSearchPaths({toText(home() / "icones")});
    QIcon::setThemeName("tema");
    writeFile(shop / "leia.txt", "");
    openTab();
    pickFolder(shop);
    typeInto(window(), "cbContainText", "txt");
    search();
    ASSERT_THAT(names(), UnorderedElementsAre("leia.txt", "Rosa.DST"));

    const auto iconOf = [&](const QString& name) {
        return list()
            .model()
            ->index(static_cast<int>(names().indexOf(name)), 0)
            .data(Qt::DecorationRole)
            .value<QIcon>();
    };
    EXPECT_EQ(iconOf("leia.txt").name(), "text-plain");
    const QImage plainFile = QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(16).toImage();
    EXPECT_EQ(iconOf("Rosa.DST").pixmap(16).toImage(), plainFile);
}

TEST_F(ViewerSearch, AStoppedSearchLeavesTheNextOneAlone) {
    for (int number = 0; number < 300; ++number)
        writeFile(shop / std::to_string(number) / "velho.pes", "");
    openTab();
    pickFolder(shop);
    // Without a turn of the event loop between the clicks, the first search always ends after the second
    // began.
    auto& button = child<QAbstractButton>(window(), "btnProcurar");
    button.click();
    EXPECT_EQ(button.text(), "Parar");
    button.click();
    EXPECT_EQ(button.text(), "Procurar");
    child(window(), "eNome").setProperty("text", "rosa");
    button.click();
    awaitEnd();
    EXPECT_THAT(names(), ElementsAre("Rosa.DST"));
    EXPECT_EQ(text("sbPesquisa"), "1 arquivo encontradosdo tipo *.pes;*.dst;*.jef com o nome rosa");

    button.click();
    quit();
}

TEST_F(ViewerSearch, TheFormIsKeptUntilTheNextRun) {
    openTab();
    pickFolder(shop);
    for (const char* box : {"cPHC", "cDST", "cEXP", "chkRecursive"})
        click(window(), box);
    typeInto(window(), "eNome", "flor");
    for (const char* extension : {"hus", "vp3", "hus"}) {
        typeInto(window(), "cbContainText", extension);
        search();
    }
    typeInto(window(), "cbContainText", "xxx");

    openTab();
    EXPECT_EQ(child<QComboBox>(window(), "cbContainText").count(), 2);
    EXPECT_FALSE(child<QCheckBox>(window(), "chkRecursive").isChecked());
    press(child(window(), "eNome"), Qt::Key_Return);
    awaitEnd();
    EXPECT_EQ(text("sbPesquisa"),
              "nenhum arquivo do tipo *.phc;*.pes;*.jef;*.xxx com o nome flor foi encontrado");
}

}  // namespace
}  // namespace zandor::test
