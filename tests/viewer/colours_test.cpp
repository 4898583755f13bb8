#include <set>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>

#include "codecs/brother_threads.h"
#include "codecs/rgb_side_file.h"
#include "common/controls/panels.h"
#include "design/palette.h"
#include "tests/support/restrictions.h"
#include "tests/viewer/viewer_fixture.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/colours/screen_colour.h"
#include "viewer/model/current_design.h"
#include "viewer/model/viewer_config.h"

namespace zandor::test {
namespace {

using namespace std::string_literals;

// The swatches "PLButtonCor2" and "PLButtonCor14".
constexpr Rgb kRed{237, 23, 31};
constexpr Rgb kYellow{255, 255, 0};

/// What the block of that number, from 1, shows while no side file says otherwise.
Rgb defaultColour(int block) {
    return codecs::brotherThreadAt(block)->colour;
}

std::string recordsOf(const std::vector<Rgb>& colours) {
    return std::string(asText(codecs::encodeRgbSideFile(colours)));
}

int countNamed(const QObject& parent, const QString& prefix) {
    return static_cast<int>(parent.findChildren<QWidget*>(QRegularExpression("^" + prefix + "\\d+$")).size());
}

/// Whether a picture of one block is drawn in a strong red, whatever the thread's shading.
bool isDrawnRed(QWidget& picture) {
    const QImage image = picture.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (const QColor pixel = image.pixelColor(x, y); pixel.red() > pixel.blue() + 100)
                return true;
        }
    }
    return false;
}

/// The colours that the screen shows where the widget is, as its user sees them.
std::set<QRgb> coloursOnScreen(const QWidget& widget) {
    QCoreApplication::processEvents();
    const QPoint at = widget.mapTo(widget.window(), QPoint());
    const QImage shown =
        widget.screen()
            ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
            .toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            colours.insert(shown.pixel(x, y));
    }
    return colours;
}

/// Three blocks of 100, 300 and 600 stitches.
DesignBuilder unevenDesign() {
    DesignBuilder design;
    for (const int stitches : {100, 300, 600}) {
        if (stitches > 100)
            design.changeColour();
        for (int stitch = 0; stitch < stitches; ++stitch)
            design.stitchTo(stitch % 2 * 100, stitch % 100);
    }
    return design;
}

class ViewerColours : public ViewerTest {
protected:
    /// Clicks the button of that block, from 1, and has `work` answer the part window.
    void openPart(int block, const std::function<void(QDialog&)>& work) {
        const int stitches = context().design.facts().value().blocks[block - 1].stitches;
        dialogs.expect(QString("Parte %1 / %2 pontos ").arg(block).arg(stitches), work);
        click(window(), "PanelCor" + QString::number(block - 1));
        ASSERT_TRUE(eventually([this] { return dialogs.allAnswered(); }));
    }

    void paintRed(int block, const QString& closingButton) {
        openPart(block, [&](QDialog& part) {
            click(part, "PLButtonCor2");
            clickButton(part, closingButton);
        });
    }

    QColor colourOf(const QString& panel) const { return child<FramedPanel>(window(), panel).Color(); }

    const Path flower = writeFile("loja/Flor de maçã.DST", unevenDesign().dst());
    const Path sideFile = home() / "loja/Flor de maçã.rgb";
};

TEST_F(ViewerColours, ThePanesShowEveryBlock) {
    writeFile(sideFile, recordsOf({{0, 0, 255}, kYellow}));
    start(flower);

    const int room = child(window(), "PanelGraficoCores").width() - 2;
    EXPECT_EQ(child(window(), "PanelGrafCor0").geometry(), QRect(2, 1, room / 10, 12));
    EXPECT_EQ(child(window(), "PanelGrafCor1").geometry(), QRect(2 + room / 10, 1, room * 3 / 10, 12));
    EXPECT_EQ(colourOf("PanelGrafCor1"), toColour(kYellow));

    EXPECT_EQ(child(window(), "PanelCor2").geometry(), QRect(54, 1, 24, 22));
    EXPECT_EQ(text("PanelCor2"), "3");
    EXPECT_EQ(colourOf("PanelCor2"), toColour(defaultColour(3)));
    EXPECT_EQ(fontColour(child(window(), "PanelCor0")), Qt::white);
    EXPECT_EQ(fontColour(child(window(), "PanelCor1")), Qt::black);

    QWidget& parts = child(window(), "PanelPartes");
    ASSERT_EQ(parts.width(), 130);
    EXPECT_EQ(child(parts, "MainPanel1").geometry(), QRect(3, 123, 110, 119));
    EXPECT_EQ(child(parts, "Parte1").size(), QSize(55, 76));
    EXPECT_EQ(text("MainPanel1"), "300");
    parts.setFixedWidth(200);
    EXPECT_EQ(child(parts, "MainPanel1").geometry(), QRect(3, 199, 180, 195));

    select(writeFile("loja/estragado.dst", "not a design"));
    for (const char* prefix : {"PanelGrafCor", "PanelCor", "MainPanel", "Parte"})
        EXPECT_EQ(countNamed(window(), prefix), 0) << prefix;
}

TEST_F(ViewerColours, TheStripLeavesNothingBehindWhenTheDesignGoes) {
    start(flower);
    const QWidget& strip = child(window(), "PanelGraficoCores");
    EXPECT_GT(coloursOnScreen(strip).size(), 3U);

    select({});
    EXPECT_EQ(coloursOnScreen(strip).size(), 1U);
}

TEST_F(ViewerColours, ThePanesFollowTheirSwitches) {
    start(flower);
    click(window(), "btnFecharPartes");
    EXPECT_FALSE(child(window(), "PanelPartes").isVisible());
    context().config.set(switches::ExibirFaixa, false);
    context().config.set(switches::ExibirTroca, false);

    start(flower);
    const struct {
        Switch which;
        const char* pane;
        const char* lastItem;
    } panes[] = {{switches::ExibirParte, "PanelPartes", "Parte2"},
                 {switches::ExibirFaixa, "PanelGraficoCores", "PanelGrafCor2"},
                 {switches::ExibirTroca, "PanelColor", "PanelCor2"}};
    for (const auto& pane : panes) {
        EXPECT_FALSE(child(window(), pane.pane).isVisible()) << pane.pane;
        context().config.set(pane.which, true);
        EXPECT_TRUE(eventually([&] { return !child(window(), pane.lastItem).visibleRegion().isEmpty(); }))
            << pane.pane;
    }
}

TEST_F(ViewerColours, ManyBlocksStayWithinReachAndDoNotWidenTheWindow) {
    start(flower);
    const int leastWidth = window().minimumSizeHint().width();
    select(writeDesign("loja/muitas.dst", {.stitches = 3000, .blocks = 300}));
    QCoreApplication::processEvents();
    EXPECT_EQ(window().minimumSizeHint().width(), leastWidth);

    for (const auto& [pane, name] :
         {std::pair("PanelColor", "PanelCor299"), {"PanelPartes", "MainPanel299"}}) {
        QWidget& last = child(window(), name);
        child(window(), pane).findChild<QScrollArea*>()->ensureWidgetVisible(&last);
        EXPECT_EQ(last.visibleRegion().boundingRect(), last.rect()) << name;
    }
}

TEST_F(ViewerColours, ThePartWindowStepsThroughTheBlocks) {
    start(writeFile("loja/flor.pes", unevenDesign().pes()));
    openPart(1, [](QDialog& part) {
        EXPECT_EQ(part.objectName(), "FormParte");
        EXPECT_FALSE(child<QAction>(part, "ALAnterior").isEnabled());
        choose(part, "ALProxima");
        choose(part, "ALProxima");
        EXPECT_EQ(part.windowTitle(), "Parte 3 / 600 pontos ");
        EXPECT_FALSE(child<QAction>(part, "ALProxima").isEnabled());
        choose(part, "ALAnterior");
        EXPECT_EQ(part.windowTitle(), "Parte 2 / 300 pontos ");
        part.close();
    });
}

TEST_F(ViewerColours, RecolourCancelAndConfirm) {
    start(flower);
    openPart(2, [&](QDialog& part) {
        EXPECT_FALSE(isDrawnRed(child(part, "Emb2")));
        click(part, "PLButtonCor2");
        EXPECT_EQ(readText(sideFile), recordsOf({defaultColour(1), kRed, defaultColour(3)}));
        EXPECT_EQ(colourOf("PanelCor1"), toColour(kRed));
        EXPECT_EQ(colourOf("PanelGrafCor1"), toColour(kRed));
        for (QWidget* picture : {&child(part, "Emb2"), &child(window(), "Parte1")})
            EXPECT_TRUE(isDrawnRed(*picture)) << picture->objectName().toStdString();
        clickButton(part, "Cancelar");
    });
    EXPECT_THAT(namesIn(home() / "loja"), testing::ElementsAre("Flor de maçã.DST"));
    EXPECT_EQ(colourOf("PanelCor1"), toColour(defaultColour(2)));

    openPart(2, [](QDialog& part) {
        click(part, "PLButtonCor14");
        click(part, "PLButtonCor2");
        choose(part, "ALProxima");
        click(part, "PLButtonCor2");
        clickButton(part, "Confirmar");
    });
    const std::string confirmed = recordsOf({defaultColour(1), kRed, kRed});
    EXPECT_EQ(readText(sideFile), confirmed);
    EXPECT_EQ(text("EditCores"), "2");

    // Closing the window cancels too, and only what was changed since it opened.
    openPart(1, [](QDialog& part) {
        click(part, "PLButtonCor14");
        choose(part, "ALProxima");
        click(part, "PLButtonCor14");
        part.close();
    });
    EXPECT_EQ(readText(sideFile), confirmed);
    EXPECT_EQ(colourOf("PanelCor1"), toColour(kRed));
}

TEST_F(ViewerColours, AnOddSideFileKeepsWhatWasNotRecoloured) {
    const std::string odd = "\1\2\3\4"s;
    const std::string red = recordsOf({kRed});
    const struct {
        std::string stored;
        std::string recoloured;
    } cases[] = {{"", recordsOf({defaultColour(1), defaultColour(2), kRed})},
                 {odd + "\7\7", odd + recordsOf({defaultColour(2), kRed})},
                 {odd + odd + odd + odd + "\7", odd + odd + red + odd + "\7"}};
    start(flower);
    for (const auto& [stored, recoloured] : cases) {
        const Path file = writeFile("loja/Flor de maçã.RGB", stored);
        choose(window(), "Atualizar1");
        paintRed(3, "Cancelar");
        EXPECT_EQ(readText(file), stored);
        paintRed(3, "Confirmar");
        EXPECT_EQ(readText(file), recoloured);
    }
    EXPECT_FALSE(platform::fileExists(sideFile));
}

TEST_F(ViewerColours, BlocksBeyondThePaletteKeepTheirColours) {
    start(writeDesign("loja/muitas.dst", {.blocks = 70}));
    const QColor shown = colourOf("PanelCor69");
    paintRed(1, "Confirmar");
    EXPECT_EQ(colourOf("PanelCor69"), shown);
}

TEST_F(ViewerColours, ASideFileThatCannotBeChangedIsReportedAndLeftAlone) {
    const std::string stored = recordsOf({kYellow});
    writeFile(sideFile, stored);
    start(flower);
    const auto isRefused = [&] {
        openPart(1, [&](QDialog& part) {
            dialogs.expectMessage("Acesso negado");
            click(part, "PLButtonCor2");
            EXPECT_NE(colourOf("PanelCor0"), toColour(kRed));
            clickButton(part, "Cancelar");
        });
    };
    for (const Path& locked : {sideFile.parent_path(), sideFile}) {
        const ReadOnly lock(locked);
        isRefused();
    }
    {
        const ReadOnly unreadable(sideFile, std::filesystem::perms{0444});
        isRefused();
    }
    EXPECT_EQ(readText(sideFile), stored);
}

TEST_F(ViewerColours, LosingTheDesignCancelsTheRecolouring) {
    const Path other = writeDesign("outra/rosa.dst", {.blocks = 5});
    start(flower);
    openPart(3, [&](QDialog& part) {
        click(part, "PLButtonCor2");
        select(other);
    });
    EXPECT_THAT(namesIn(home() / "outra"), testing::SizeIs(1));
    EXPECT_FALSE(platform::fileExists(sideFile));

    // Removed by another program, it is let go at the next swatch, and its colours as they were found.
    select(flower);
    openPart(3, [&](QDialog& part) {
        click(part, "PLButtonCor2");
        platform::removeFile(flower);
        dialogs.expectWholeMessage("O arquivo não foi encontrado:\r\n" + toText(flower));
        click(part, "PLButtonCor2");
    });
    EXPECT_THAT(namesIn(home() / "loja"), testing::IsEmpty());
    EXPECT_FALSE(context().design.isSelected());
}

TEST_F(ViewerColours, TheSwatchesAreThePaletteFilesWholeRecords) {
    const Path palette = folders.CommonDataDir / kPaletteFileName;
    const std::string whole = readText(palette);
    const auto offers = [&](int inPartWindow, int inChooser, QRect lastSwatch) {
        start(flower);
        openPart(1, [&](QDialog& part) {
            EXPECT_EQ(countNamed(part, "pCor"), inPartWindow);
            if (inPartWindow > 0) {
                const QWidget& last = child(part, "pCor" + QString::number(inPartWindow - 1));
                EXPECT_EQ(last.visibleRegion().boundingRect().translated(last.pos()), lastSwatch);
            }
            part.close();
        });
        dialogs.expect("Definir cor da base", [&](QDialog& chooser) {
            EXPECT_EQ(countNamed(chooser, "pCor"), inChooser);
            chooser.close();
        });
        choose(window(), "Definircordabase1");
        EXPECT_EQ(child<TEmbThumbnail>(window(), "Emb1").BackColor(), Qt::white);
    };

    writeFile(palette, whole + whole);
    offers(65, 64, {2, 218, 27, 25});
    writeFile(palette, std::string(10 * 104 + 50, '\xFF'));
    offers(10, 10, {31, 29, 27, 25});
    platform::removeFile(palette);
    offers(0, 0, {});
}

TEST_F(ViewerColours, TheBaseColourTakesThePanelAlongAndTheBackColourDoesNot) {
    start(flower);
    const auto grounds = [this] {
        return std::pair(child<TEmbThumbnail>(window(), "Emb1").BackColor(),
                         child(window(), "Lirse").palette().color(QPalette::Window));
    };

    dialogs.expect("Definir cor da base", [](QDialog& chooser) { click(chooser, "PLButtonCor2"); });
    choose(window(), "Definircordabase1");
    EXPECT_EQ(grounds(), std::pair(toColour(kRed), toColour(kRed)));

    dialogs.expect("fColorBack", [](QDialog& chooser) {
        child<QComboBox>(chooser, "CB").setCurrentText("Amarelo");
        clickButton(chooser, "OK");
    });
    choose(window(), "Cordofundo1");
    EXPECT_EQ(grounds(), std::pair(toColour(kYellow), toColour(kRed)));
}

TEST_F(ViewerColours, TheColourTableDrawsEachRowInItsOwnColour) {
    writeFile(sideFile, recordsOf({kYellow, kRed}));
    start(flower);
    dialogs.expect("FormColorView", [](QDialog& view) {
        const auto& grid = child<QTableWidget>(view, "DBGrid1");
        ASSERT_EQ(grid.rowCount(), 3);
        QStringList second;
        for (int column = 0; column < grid.columnCount(); ++column)
            second << grid.item(1, column)->text();
        EXPECT_EQ(second.join('|'), "|1|2037741|237|23|31");
        EXPECT_EQ(grid.item(0, 0)->background(), toColour(kYellow));
        EXPECT_EQ(grid.item(1, 0)->background(), toColour(kRed));
        view.close();
    });
    click(window(), "PanelFacts");
}

}  // namespace
}  // namespace zandor::test
