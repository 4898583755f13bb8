#include <QCoreApplication>
#include <QLabel>
#include <QSplitter>

#include "common/controls/label.h"
#include "design/design_view.h"
#include "platform/registry.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/design_scale.h"
#include "viewer/model/stored_price.h"
#include "viewer/window/status_bar.h"

namespace zandor::test {
namespace {

using testing::ElementsAre;

class ViewerPanel : public ViewerTest {
protected:
    QStringList facts() const {
        QStringList texts;
        for (const char* name : {"EditPontos", "LabelTroca", "EditTroca", "LabelCores", "EditCores",
                                 "EditLargura", "EditAltura"})
            texts << text(name);
        return texts;
    }

    TtsEmb& engineView() const { return child<TtsEmb>(window(), "tsEmb1"); }
    bool panelShows3D() const { return engineView().isVisible() && engineView().window() == &window(); }
};

TEST(DesignScale, IsTheRealSizeOrAWholeNumberOfTenths) {
    const struct {
        int width;
        int height;
        QSize box;
        double scale;
        QSize pixels;
    } cases[] = {
        {1235, 565, {705, 800}, 1, {466, 213}},      {600, 400, {100, 100}, 0.4, {90, 60}},
        {2680, 1505, {705, 800}, 0.7, {709, 397}},   {2680, 1505, {438, 282}, 0.4, {405, 227}},
        {10'000, 5000, {189, 189}, 0.05, {189, 94}}, {500, 0, {300, 300}, 1, {189, 8}},
    };
    for (const auto& [width, height, box, scale, pixels] : cases) {
        const ScaledDesign fit = scaleToFit({.width = width, .height = height}, box);
        EXPECT_DOUBLE_EQ(fit.scale, scale) << width;
        EXPECT_TRUE(fit.pixels == pixels)
            << width << ": " << fit.pixels.width() << " x " << fit.pixels.height();
    }
}

TEST(StatusBar, SharesTheWidthOut) {
    EXPECT_THAT(SizeStatusPanels(1000), ElementsAre(379, 300, 21, 300));
    EXPECT_THAT(SizeStatusPanels(1015), ElementsAre(386, 304, 21, 304));
}

TEST_F(ViewerPanel, ShowsTheFactsOfTheSelectedDesign) {
    const DesignBuilder design = designOf({.stitches = 321, .blocks = 3, .width = 605, .height = 400});
    start(writeFile("Pé de rosa.PES", design.pes({5, 20, 5})));
    EXPECT_THAT(facts(), ElementsAre("321", "Trocas", "3", "Cores", "2", "60,50 mm", "40,00 mm"));
    const QWidget& picture = child(window(), "Emb1");
    EXPECT_TRUE(picture.isVisible());
    EXPECT_TRUE(picture.size() == QSize(228, 151));

    select(writeDesign("liso.dst"));
    EXPECT_THAT(facts(), ElementsAre("1000", "Troca", "1", "Cor", "1", "50,00 mm", "40,00 mm"));
}

TEST_F(ViewerPanel, IsEmptyForADamagedOrVanishedDesign) {
    const Path good = writeDesign("boa.dst");
    start();
    for (const Path& bad : {writeFile("ruim.dst", "rubbish"), home() / "sumiu.pes"}) {
        select(good);
        click(window(), "btn3D");
        select(bad);
        EXPECT_THAT(facts(), ElementsAre("0", "Troca", "0", "Cor", "0", "0", "0"));
        EXPECT_EQ(text("LabelPreco"), "");
        EXPECT_FALSE(child(window(), "Emb1").isVisible());
        EXPECT_FALSE(panelShows3D());
    }
}

TEST_F(ViewerPanel, TheThreadViewMovesBetweenThePanelAndItsWindow) {
    const Path pes = writeDesign("a.pes");
    const Path dst = writeDesign("b.dst");
    start(writeFile("c.jef", designOf({}).jef()));
    click(window(), "btn3D");
    EXPECT_FALSE(panelShows3D());
    EXPECT_FALSE(child(window(), "btn3DShow").isEnabled());

    select(pes);
    EXPECT_TRUE(panelShows3D());

    click(window(), "btn3DShow");
    const QWidget& fV = child(window(), "fV");
    select(dst);
    EXPECT_TRUE(fV.isVisible());
    EXPECT_TRUE(child(window(), "btn2D").property("checked").toBool());
    EXPECT_EQ(fV.windowTitle(), "Zandor Viewer [ " + toText(pes) + " ] ");

    click(window(), "btn3D");
    EXPECT_FALSE(fV.isVisible());
    EXPECT_TRUE(panelShows3D());
    EXPECT_EQ(engineView().FileName(), toText(dst));

    const QImage before = engineView().Bitmap();
    writeFile("b.rgb", Bytes{237, 23, 31, 0});
    choose(window(), "Atualizar1");
    EXPECT_FALSE(engineView().Bitmap() == before);
}

TEST_F(ViewerPanel, ANarrowDesignColumnShowsEachLabelWholeOrShortenedWithAnEllipsis) {
    // With the service-order button, the hoop's line is the most crowded.
    platform::openRegistry(platform::RegistryRoot::CurrentUser)
        .writeFlag(R"(Software\Tarvo Sistem\Comum)", "LFileEmb", true);
    const Path design = writeDesign("loja/flor.dst", {.stitches = 9003, .blocks = 7, .width = 1200});
    start(design);
    writeStoredPrice(design, {.reais = 12'345.5});
    press(window(), Qt::Key_F5);
    ASSERT_EQ(text("Hoop"), "13 x 18 cm");
    ASSERT_TRUE(child(window(), "btnEnviarOS").isVisible());
    ASSERT_TRUE(child(window(), "cbAspecto").isVisible());

    const QWidget& price = child(window(), "LabelPreco");
    // Twice: a pane's least width is known only once its contents have been laid out.
    for (int round = 0; round < 2; ++round) {
        for (auto* splitter : window().findChildren<QSplitter*>()) {
            QList<int> sizes;
            for (int pane = 0; pane < splitter->count(); ++pane)
                sizes << (splitter->widget(pane)->isAncestorOf(&price) ? 0 : 10'000);
            splitter->setSizes(sizes);
        }
        QCoreApplication::processEvents();
    }
    for (const QLabel* label : child(window(), "PanelView").findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        const auto* ours = qobject_cast<const Ttslabel*>(label);
        const QString shown = ours != nullptr ? ours->shownText() : label->text();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width())
            << label->objectName().toStdString() << ": " << shown.toStdString();
        EXPECT_TRUE(shown == label->text() || shown.endsWith(QChar(0x2026))) << shown.toStdString();
    }
    EXPECT_NE(child<Ttslabel>(window(), "Hoop").shownText(), "13 x 18 cm");
}

}  // namespace
}  // namespace zandor::test
