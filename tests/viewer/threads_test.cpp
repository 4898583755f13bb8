#include <QDate>
#include <QHeaderView>
#include <QTableWidget>

#include "tests/viewer/viewer_fixture.h"

namespace zandor::test {
namespace {

using namespace std::string_literals;

class ThreadNames : public ViewerTest {
protected:
    QTableWidget& openFor(const Path& design) {
        select(design);
        click(window(), "btnDefenirCorLinha");
        return child<QTableWidget>(window(), "StringGrid1");
    }

    void clickInWindow(const QString& caption) { clickButton(child(window(), "fDefinirCores"), caption); }
};

TEST_F(ThreadNames, AreSavedAsArrangedAndReadBack) {
    const Path design = writeDesign("flor.dst", {.blocks = 2});
    start();
    EXPECT_FALSE(child(window(), "btnDefenirCorLinha").isEnabled());

    QTableWidget& grid = openFor(design);
    clickInWindow("Salvar");
    EXPECT_EQ(readText(home() / "flor.tfc"),
              "Nome\0"
              "1\0"
              "2\1\0\0\1"s);

    clickInWindow("Adicionar");
    grid.model()->setData(grid.model()->index(0, 0), "Poliéster");
    grid.model()->setData(grid.model()->index(1, 2), "x");
    grid.horizontalHeader()->moveSection(2, 1);
    grid.verticalHeader()->moveSection(1, 0);
    clickInWindow("Salvar");
    const std::string arranged =
        "Nome\0"
        "2\0"
        "1\1\0x\0\1Poli\xE9ster\0\0\1"s;
    EXPECT_EQ(readText(home() / "flor.tfc"), arranged);

    openFor(design);
    EXPECT_EQ(grid.item(1, 0)->text(), "Poliéster");
    clickInWindow("Salvar");
    EXPECT_EQ(readText(home() / "flor.tfc"), arranged);

    const Path log = home() / ".config" / toPath("wqm" + QDate::currentDate().toString("MMyy") + ".log");
    EXPECT_THAT(readText(log), testing::ContainsRegex("^[0-9/]{10} [0-9:]{8}Main>btnDefenirCorLinha>Clique"));
}

TEST_F(ThreadNames, NeverCarryOverToTheNextDesign) {
    const std::string small =
        "Nome\0"
        "1\1a\0b\1"s;
    writeFile("pequena.TFC", small);
    start();
    QTableWidget& grid = openFor(writeDesign("grande.dst", {.blocks = 9}));
    clickInWindow("Adicionar");

    const Path next = writeDesign("pequena.dst");
    select(next);
    EXPECT_FALSE(grid.isVisible());
    openFor(next);
    clickInWindow("Salvar");
    EXPECT_EQ(readText(home() / "pequena.TFC"), small);
}

TEST_F(ThreadNames, ADamagedFileGivesTheBlankTable) {
    start();
    for (const std::string& damaged :
         {""s, "no end of row"s, std::string(9000, '\0') + std::string(9000, '\1')}) {
        writeFile("flor.tfc", damaged);
        const QTableWidget& grid = openFor(writeDesign("flor.dst", {.blocks = 3}));
        EXPECT_EQ(grid.columnCount(), 4);
        EXPECT_EQ(grid.rowCount(), 1);
    }
}

}  // namespace
}  // namespace zandor::test
