#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/desktop/qt_text.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/windows.h"
#include "viewer/statistics/figures.h"
#include "viewer/statistics/statistics_window.h"

namespace zandor::test {
namespace {

constexpr char kHeading[] = "Ponto\tComp\tC Emb\tSalto\tLinha\tBobina\t";

/// 1,000 records: 2 m of stitches in the first block and half a metre of jumps in the second.
Bytes sampler() {
    DesignBuilder design;
    for (int stitch = 0; stitch <= 400; ++stitch)
        design.stitchTo(stitch % 2 * 30, stitch % 2 * 40);
    design.changeColour();
    for (int jump = 1; jump <= 50; ++jump)
        design.jumpTo(jump % 2 * 100, 0);
    while (design.records().size() < 1000)
        design.stitchTo(0, 0);
    return design.dst();
}

class Statistics : public testing::Test {
protected:
    void SetUp() override {
        current = writeFile("amostra.DST", sampler());
        window.show();
    }

    QString figures() const {
        QStringList texts;
        for (const auto* edit : window.findChildren<QLineEdit*>()) {
            if (edit->objectName() != "EmbFileName")
                texts += edit->text();
        }
        return texts.join("");
    }

    ScriptedDialogs dialogs;
    DesignRecords records;
    Path current;
    TFormEstatistica window{records, [this] { return toText(current); }};
};

TEST_F(Statistics, ShowsLengthsAndThreadUseInCentimetresAndMetres) {
    clickButton(window, "Lê Arquivo");
    EXPECT_EQ(textOf(window, "EmbFileName"), toText(current));
    EXPECT_EQ(textOf(window, "EditPonto"), "1000");
    const struct {
        QString edit, centimetres, metres;
    } rows[] = {{"EditDistance", "250,00", "2,50"},    {"EditDistanceEmb", "200,00", "2,00"},
                {"EditDistanceJump", "50,00", "0,50"}, {"EditLinha", "490,00", "4,90"},
                {"EditBobina", "160,00", "1,60"},      {"EditLinhaSC", "540,00", "5,40"},
                {"EditBobinaSC", "210,00", "2,10"}};
    for (const auto& [edit, centimetres, metres] : rows) {
        EXPECT_EQ(textOf(window, edit), centimetres);
        EXPECT_EQ(textOf(window, edit + 'M'), metres);
    }
}

TEST_F(Statistics, ListsTheBlocksAndTheRecords) {
    clickButton(window, "Partes");
    EXPECT_EQ(textOf(window, "Memo1"), QString(kHeading) +
                                           "\n400\t2,00\t2,00\t0,00\t3,62\t1,60"
                                           "\n598\t0,50\t0,00\t0,50\t1,28\t0,00"
                                           "\n0\t0,00\t0,00\t0,00\t0,00\t0,00");
    clickButton(window, "Button2");
    const QStringList lines = textOf(window, "Memo2").split('\n');
    ASSERT_EQ(lines.size(), 1000);
    EXPECT_EQ(lines[1], " 1\t-30\t-40\t 0\t5,00");
    EXPECT_EQ(lines[401], "401\t100\t 0\t 2\t10,00");
}

TEST_F(Statistics, ShowsNoFiguresForAFileThatIsRejectedGoneOrOfAnotherFormat) {
    const Path good = current;
    const Path gone = home() / "sumiu.pes";
    dialogs.expectMessage("sumiu.pes");
    for (const Path& bad :
         {writeFile("texto.dst", "texto"), writeFile("fora.pes", "#PES0001zzzz"), gone, Path("rosa.jef")}) {
        for (const Path& file : {good, bad}) {
            current = file;
            clickButton(window, "Partes");
            clickButton(window, "Button2");
        }
        EXPECT_EQ(figures() + textOf(window, "Memo2"), "") << bad;
        EXPECT_EQ(textOf(window, "Memo1"), kHeading) << bad;
    }
}

}  // namespace
}  // namespace zandor::test
