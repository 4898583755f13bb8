#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/support/restrictions.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/current_price.h"
#include "viewer/model/viewer_config.h"
#include "viewer/quote/quote_page.h"

namespace zandor::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

/// The smallest rectangle around the pixels that `counts`.
QRect boundsOf(const QImage& image, const std::function<bool(QColor)>& counts) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (counts(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool isInk(QColor colour) {
    return colour.lightness() < 200;
}

QImage clipboardPicture() {
    return QGuiApplication::clipboard()->image();
}

std::string textOfPdf(const Path& file) {
    return run("pdftotext", {"-layout", toText(file), "-"}).output.toStdString();
}

using ViewerPicture = ViewerTest;

TEST_F(ViewerPicture, GoesToTheClipboardAtRealSizeOrReduced) {
    const struct {
        int width;
        int height;
        QSize pixels;
    } cases[] = {{1235, 565, {466, 213}}, {2680, 1505, {709, 397}}, {30'000, 3000, {705, 70}}};
    start();
    for (const auto& [width, height, pixels] : cases) {
        select(writeDesign(std::to_string(width) + ".dst",
                           {.stitches = 5000, .width = width, .height = height}));
        choose(window(), "Cpiararquivodeimagem1");
        EXPECT_EQ(clipboardPicture().size(), pixels);
        EXPECT_GT(boundsOf(clipboardPicture(), isInk).width(), pixels.width() / 2) << width;
    }
}

TEST_F(ViewerPicture, IsSavedAsJpegWholeOrNotAtAll) {
    start(writeDesign("loja/flor.v2.pes", {.width = 1235, .height = 565}));
    const Path saved = home() / "loja/flor.v2.jpg";

    dialogs.expectFileDialog({});
    choose(window(), "Salvararquivodeimagem1");
    EXPECT_THAT(namesIn(home() / "loja"), testing::ElementsAre("flor.v2.pes"));

    dialogs.expect("Salvar como", [](QDialog& dialog) {
        EXPECT_EQ(textOf(dialog, "fileTypeCombo"), "JPEG (*.jpg; *.jpeg; *.jpe; *.jfif)");
        dialog.accept();
    });
    choose(window(), "Salvararquivodeimagem1");
    EXPECT_EQ(QImageReader::imageFormat(toText(saved)), "jpeg");
    EXPECT_EQ(QImage(toText(saved)).size(), QSize(466, 213));

    dialogs.expectFileDialog(home() / "loja/outra");
    dialogs.expectMessage("outra.jpg");
    const FullDisk full(1000);
    choose(window(), "Salvararquivodeimagem1");
    EXPECT_THAT(namesIn(home() / "loja"), testing::ElementsAre("flor.v2.jpg", "flor.v2.pes"));
}

TEST_F(ViewerPicture, IsSavedBesideADesignWhoseFolderAndNameAreNotUtf8) {
    const Path folder = home() / "loja/CORA\xC7\xC3O";
    start(writeDesign(folder / "flor\xE7.pes"));
    // Qt's dialog can neither show that folder nor go into it.
    dialogs.expectMessage(
        QString::fromUtf8("A pasta ") + toText(home()) +
        QString::fromUtf8("/loja/CORA\uFFFD\uFFFDO não pode ser aberta na janela de salvar, "
                          "pois o seu nome não está em UTF-8.\nEscolha outra pasta para "
                          "flor\uFFFD.jpg."));
    dialogs.expect("Salvar como", [&](QDialog& dialog) {
        EXPECT_EQ(static_cast<QFileDialog&>(dialog).directory().absolutePath(), toText(home() / "loja"));
        dialog.accept();
    });
    choose(window(), "Salvararquivodeimagem1");
    EXPECT_THAT(namesIn(home() / "loja"), testing::Contains("flor\xE7.jpg"));
}

class ViewerQuote : public ViewerTest {
protected:
    /// An empty name cancels the box. `work` gets the preview.
    void quote(const QString& customer, const std::function<void(QDialog&)>& work) {
        dialogs.expect(" ", [customer](QDialog& box) {
            typeInto(*box.findChild<QLineEdit*>(), customer.isEmpty() ? "Ninguém" : customer);
            clickButton(box, customer.isEmpty() ? "Cancelar" : "OK");
        });
        dialogs.expect("Visualizar impressão", [work](QDialog& preview) {
            work(preview);
            choose(preview, "acFechar");
        });
        choose(window(), "Salvararquivoem1");
    }

    void exportFrom(const QDialog& preview) {
        dialogs.expectFileDialog(pdf);
        choose(preview, "acExportarPDF");
    }

    const Path pdf = home() / "orçamento.pdf";
};

TEST_F(ViewerQuote, ExportsOnePageWithTheShopTheCustomerAndTheFigures) {
    start(writeDesign("loja/coração.dst", {.stitches = 9003, .blocks = 7, .width = 2680, .height = 1505}));
    context().price.StoreDesignPrice(1234.5);
    quote("Maria da Conceição Albuquerque", [this](QDialog& preview) { exportFrom(preview); });

    EXPECT_EQ(QString::fromStdString(textOfPdf(pdf)).simplified(),
              "Ateliê Exemplo (16) 3000-0000 contato@example.com (16) 90000-0000 "
              "Cliente: Arquivo de bordado: Maria da Conceição A coração.dst "
              "Preço: Pontos: Troca: Largura: Altura: Escala R$ 1234,50 9003 7 268 mm 150,5 mm 0,7 541,8 "
              "Rua das Bordadeiras 120 Loja 2 Centro Ibitinga 14940-000 SP");
    const std::string facts = run("pdfinfo", {toText(pdf)}).output.toStdString();
    for (const char* line : {"Title: +Arquivo de bordado Zandor\n", "Pages: +1\n", "letter"})
        EXPECT_THAT(facts, ContainsRegex(line));
    EXPECT_THAT(run("pdfinfo", {"-meta", toText(pdf)}).output.toStdString(),
                HasSubstr("<dc:creator><rdf:Seq><rdf:li>Zandor</rdf:li></rdf:Seq></dc:creator>"));
    EXPECT_EQ(clipboardPicture().size(), QSize(709, 397));
}

TEST_F(ViewerQuote, PrintsAndExportsOnThePaperThatWasSetUp) {
    const Path printed = home() / "impresso.pdf";
    start(writeDesign("flor.dst"));
    quote("Ana", [&](QDialog& preview) {
        dialogs.expect("Configuração de página", [](QDialog& setUp) {
            child<QRadioButton>(setUp, "landscape").click();
            clickButton(setUp, "OK");
        });
        choose(preview, "acConfigurarPagina");
        exportFrom(preview);

        dialogs.expect("Imprimir", [&printed](QDialog& print) {
            auto& printers = child<QComboBox>(print, "printers");
            printers.setCurrentIndex(printers.count() - 1);  // the last prints to a file
            typeInto(print, "filename", toText(printed));
            clickButton(print, "Imprimir");
        });
        choose(preview, "acImprimir");
    });

    for (const Path& file : {pdf, printed}) {
        EXPECT_THAT(run("pdfinfo", {toText(file)}).output.toStdString(), HasSubstr("792 x 612")) << file;
        EXPECT_THAT(textOfPdf(file), ContainsRegex("Ana +flor.dst")) << file;
    }
}

TEST_F(ViewerQuote, GoesOnWithoutACustomerButNotWithoutItsDesign) {
    const Path design = writeDesign("flor.dst");
    start(design);
    quote({}, [this](QDialog& preview) {
        const int before = textOf(preview, "LabelZoom").chopped(1).toInt();
        choose(preview, "acAmpliar");
        EXPECT_GT(textOf(preview, "LabelZoom").chopped(1).toInt(), before);
        exportFrom(preview);
    });
    EXPECT_THAT(textOfPdf(pdf), ContainsRegex("Cliente: +Arquivo de bordado:\\s+flor.dst"));

    platform::removeFile(design);
    dialogs.expectMessage("Não foi possível ler o bordado");
    choose(window(), "Salvararquivoem1");

    select({});
    EXPECT_FALSE(child<QAction>(window(), "Salvararquivoem1").isEnabled());
}

TEST_F(ViewerQuote, NamesTheDesignAsItShowsAndTellsOnlyAPriceThatIsShown) {
    const Path latin1 = writeDesign("loja/CORA\xC7\xC3O.dst", {.stitches = 9003});
    const Path huge = writeDesign("loja/enorme.dst", {.width = 4000});
    const struct {
        Path design;
        bool pricesShown;
        const char* figures;
    } cases[] = {{latin1, true, "Preço: +Pontos:.*\n\n +R\\$ 18,01 +9003 "},
                 {latin1, false, "\n +Pontos: +Troca:.*\n\n +9003 +1 "},
                 {huge, true, "\n +Pontos: +Troca:.*\n\n +1000 +1 "}};
    for (const auto& [design, pricesShown, figures] : cases) {
        start(design);
        context().config.set(switches::ExibirPreco, pricesShown);
        choose(window(), "Atualizar1");
        std::filesystem::remove(pdf);
        quote("Ana", [this](QDialog& preview) { exportFrom(preview); });

        const std::string text = textOfPdf(pdf);
        EXPECT_THAT(text, ContainsRegex(figures)) << design << pricesShown;
        if (design == latin1) {
            EXPECT_THAT(text, HasSubstr("CORA\uFFFD\uFFFDO.dst"));
        }
    }
}

TEST(QuotePage, DrawsTheDesignAtItsSizeButNeverOverTheTexts) {
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    const auto isGreen = [](QColor colour) { return colour.green() > 200 && colour.red() < 60; };
    const struct {
        QSizeF millimetres;
        QPageLayout::Orientation orientation;
        QSize drawn;
    } cases[] = {{{123.5, 56.5}, QPageLayout::Portrait, {445, 203}},
                 {{400, 100}, QPageLayout::Portrait, {740, 185}},
                 {{150, 600}, QPageLayout::Portrait, {191, 764}},
                 {{200, 200}, QPageLayout::Landscape, {524, 524}}};

    for (const auto& [millimetres, orientation, drawn] : cases) {
        const QuotePage page{
            .shop = {.address = "Rua das Bordadeiras"},
            .tEmb1 = {.IMG = green, .Largura = millimetres.width(), .Altura = millimetres.height()}};
        QPageLayout paper = QuotePage::usualPaper();
        paper.setOrientation(orientation);
        const Path file = writeFile("quote.pdf", page.pdf(paper).toStdString());
        run("pdftoppm", {"-r", "96", "-png", "-singlefile", toText(file), toText(home() / "quote")});
        const QImage printed(toText(home() / "quote.png"));

        const QRect picture = boundsOf(printed, isGreen);
        EXPECT_NEAR(picture.width(), drawn.width(), 2);
        EXPECT_NEAR(picture.height(), drawn.height(), 2);
        // The figures and the footer take the last 84 units above the margin of 38.
        EXPECT_LT(picture.bottom(), printed.height() - 38 - 84);
        EXPECT_THAT(textOfPdf(file), HasSubstr("Rua das Bordadeiras"));
    }
}

}  // namespace
}  // namespace zandor::test
