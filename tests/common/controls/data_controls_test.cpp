#include <gmock/gmock.h>

#include <QToolButton>

#include "common/controls/data_grid.h"
#include "common/controls/data_navigator.h"
#include "common/data/data_set.h"
#include "tests/support/grids.h"
#include "tests/support/windows.h"

namespace zandor {
namespace {

using testing::ElementsAre;

TEST(DataControls, WithoutADataSetShowTitlesAndDoNothing) {
    DataGrid grid(nullptr, {{"LARGURA", 67}, {}});
    test::showAndActivate(grid);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "LARGURA");
    EXPECT_THAT(test::rowsOf(grid), ElementsAre());

    const DataNavigator navigator(nullptr, {DataCommand::Refresh});
    EXPECT_FALSE(test::child<QToolButton>(navigator, "nbRefresh").isEnabled());
}

TEST(DataControls, AGridFollowsRowsThatComeAndGo) {
    DataSet table("cores", {{"ID", FieldType::Int32}, {"NOME", FieldType::Text, 10}});
    DataGrid grid(&table, {{"NOME"}});
    test::showAndActivate(grid);
    table.open();
    for (const char* name : {"azul", "rosa"}) {
        table.append();
        test::typeIntoCell(grid, table.currentRow(), 0, name);
    }
    EXPECT_THAT(test::rowsOf(grid), ElementsAre("azul", "rosa"));

    table.cancel();
    EXPECT_THAT(test::rowsOf(grid), ElementsAre("azul"));
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

}  // namespace
}  // namespace zandor
