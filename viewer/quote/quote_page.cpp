#include "viewer/quote/quote_page.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "common/data/data_set.h"
#include "platform/desktop/regional.h"
#include "viewer/picture/design_picture.h"

namespace zandor {
namespace {

// Lengths are in report units, 96 to the inch.
constexpr double kUnitsPerInch = 96;
constexpr double kPictureUnitsPerMm = 3.6;
constexpr double kHeaderHeight = 58;
constexpr double kSubjectHeight = 54;
constexpr double kFiguresHeight = 56;
constexpr double kFooterHeight = 28;
constexpr double kGap = 10;

constexpr char kTitle[] = "Arquivo de bordado Zandor";
constexpr char kMetadata[] = R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/">
 <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/">
   <dc:title><rdf:Alt><rdf:li xml:lang="x-default">Arquivo de bordado Zandor</rdf:li></rdf:Alt></dc:title>
   <dc:creator><rdf:Seq><rdf:li>Zandor</rdf:li></rdf:Seq></dc:creator>
  </rdf:Description>
 </rdf:RDF>
</x:xmpmeta>
<?xpacket end="w"?>)";

/// On smaller paper the whole page is reduced.
constexpr QSizeF kSmallestPage(700, 500);
/// Keeps a design that is one straight line in sight.
constexpr QSizeF kSmallestPicture(8, 8);

constexpr QColor kInk(0x20, 0x24, 0x2b);
constexpr QColor kFaintInk(0x60, 0x68, 0x72);
constexpr QColor kAccent(0x9c, 0x1c, 0x50);
constexpr QColor kTint(0xf9, 0xf1, 0xf4);
constexpr QColor kHairline(0xd0, 0xd3, 0xd8);

struct Lettering {
    int pixels;
    QFont::Weight weight;
    QColor colour;
};

constexpr Lettering kShopName{19, QFont::Bold, kAccent};
constexpr Lettering kTelephone{19, QFont::Normal, kInk};
constexpr Lettering kContact{13, QFont::Normal, kFaintInk};
constexpr Lettering kLabel{11, QFont::Normal, kFaintInk};
constexpr Lettering kValue{15, QFont::Bold, kInk};
constexpr Lettering kPrice{19, QFont::Bold, kAccent};

/// With as many decimals as it needs, up to two: "123,5".
QString shortNumber(double value) {
    return platform::regionalLocale().toString(platform::roundedHundredths(value) / 100, 'f',
                                               QLocale::FloatingPointShortest);
}

/// Takes a band off the top, or the foot, of what is left of the page.
QRectF takeTop(QRectF& room, double height) {
    room.setTop(room.top() + height);
    return {room.left(), room.top() - height, room.width(), height};
}

QRectF takeBottom(QRectF& room, double height) {
    room.setBottom(room.bottom() - height);
    return {room.left(), room.bottom(), room.width(), height};
}

QRectF takeLeft(QRectF& room, double width) {
    room.setLeft(room.left() + width);
    return {room.left() - width, room.top(), width, room.height()};
}

/// One line, set smaller when it would not fit: nothing of a name or a price may be cut off.
void write(QPainter& painter, const QRectF& place, const QString& text, const Lettering& lettering,
           Qt::Alignment side = Qt::AlignLeft) {
    constexpr int kSmallestLetters = 5;
    QFont font("Arial");
    font.setWeight(lettering.weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(lettering.pixels);
    while (font.pixelSize() > kSmallestLetters && QFontMetricsF(font).horizontalAdvance(text) > place.width())
        font.setPixelSize(font.pixelSize() - 1);

    painter.setFont(font);
    painter.setPen(lettering.colour);
    painter.drawText(place, static_cast<int>(side | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

void writeUnderLabel(QPainter& painter, QRectF cell, const QString& label, const QString& value,
                     const Lettering& lettering = kValue) {
    cell.adjust(0, 8, -kGap, -6);
    write(painter, takeTop(cell, 16), label, kLabel);
    write(painter, cell, value, lettering);
}

void paintHeader(QPainter& painter, QRectF band, const Letterhead& shop) {
    painter.fillRect(takeBottom(band, 2), kAccent);
    QRectF left = takeLeft(band, band.width() * 0.68);
    write(painter, takeTop(left, 28), shop.name, kShopName);
    write(painter, takeTop(left, 20), shop.email, kContact);
    write(painter, takeTop(band, 28), shop.telephone, kTelephone, Qt::AlignRight);
    write(painter, takeTop(band, 20), shop.mobile, kContact, Qt::AlignRight);
}

void paintSubject(QPainter& painter, QRectF band, const DesignSheet& sheet) {
    painter.fillRect(takeBottom(band, 0.75), kHairline);
    writeUnderLabel(painter, takeLeft(band, band.width() * 0.35), "Cliente:", sheet.Cliente);
    writeUnderLabel(painter, band, "Arquivo de bordado:", sheet.Arquivo);
}

void paintPicture(QPainter& painter, const QRectF& room, const DesignSheet& sheet) {
    QSizeF size = (QSizeF(sheet.Largura, sheet.Altura) * kPictureUnitsPerMm).expandedTo(kSmallestPicture);
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(room.topLeft(), size), sheet.IMG);
}

void paintFigures(QPainter& painter, QRectF band, const DesignSheet& sheet) {
    const std::pair<const char*, QString> figures[] = {{"Pontos:", QString::number(sheet.Pontos)},
                                                       {"Troca:", QString::number(sheet.Troca)},
                                                       {"Largura:", shortNumber(sheet.Largura) + " mm"},
                                                       {"Altura:", shortNumber(sheet.Altura) + " mm"},
                                                       {"Escala", shortNumber(sheet.Scale)}};
    painter.fillRect(band, kTint);
    painter.fillRect(takeLeft(band, 4), kAccent);
    band.adjust(kGap, 0, -kGap, 0);

    const double column = band.width() / 7;
    if (sheet.Preco) {
        writeUnderLabel(painter, takeLeft(band, 1.5 * column),
                        "Preço:", "R$ " + platform::formatTwoDecimals(*sheet.Preco), kPrice);
    }
    for (const auto& [label, value] : figures)
        writeUnderLabel(painter, takeLeft(band, column), label, value);
    const QString MT = shortNumber(sheet.Altura * kPictureUnitsPerMm);
    write(painter, band.adjusted(0, 21, 0, 0), MT, kLabel, Qt::AlignRight);
}

}  // namespace

Letterhead letterheadOf(DataSet& Emitente_) {
    const auto text = [&Emitente_](const char* field) { return Emitente_.field(field).text(); };
    QStringList address;
    for (const char* field : {"ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO", "CIDADE", "CEP", "UF"})
        address << text(field);
    return {text("FANTASIA"), text("TELEFONE"), text("EMAIL"), text("CELULAR"), address.join(' ')};
}

QPageLayout QuotePage::usualPaper() {
    return {QPageSize(QPageSize::Letter), QPageLayout::Portrait, {10, 10, 10, 10}, QPageLayout::Millimeter};
}

bool QuotePage::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF dots(device.width(), device.height());
    const double dotsPerUnit =
        std::min({device.logicalDpiX() / kUnitsPerInch, dots.width() / kSmallestPage.width(),
                  dots.height() / kSmallestPage.height()});
    painter.scale(dotsPerUnit, dotsPerUnit);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // The picture gets what the texts leave, so it can cover none of them.
    QRectF room({}, dots / dotsPerUnit);
    const QRectF footer = takeBottom(room, kFooterHeight);
    const QRectF figures = takeBottom(room, kFiguresHeight);
    paintHeader(painter, takeTop(room, kHeaderHeight), shop);
    paintSubject(painter, takeTop(room, kSubjectHeight), tEmb1);
    paintPicture(painter, room.adjusted(0, kGap, 0, -kGap), tEmb1);
    paintFigures(painter, figures, tEmb1);
    write(painter, footer.adjusted(0, kGap, 0, 0), shop.address, kLabel, Qt::AlignHCenter);
    return painter.end();
}

QByteArray QuotePage::pdf(const QPageLayout& paper) const {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter PDFExportEmb(&file);
    PDFExportEmb.setTitle(kTitle);
    // The writer's document information has no author; its XMP metadata, which readers prefer, has.
    PDFExportEmb.setDocumentXmpMetadata(kMetadata);
    PDFExportEmb.setPageLayout(paper);
    if (!paint(PDFExportEmb))
        throw PictureError("Não foi possível criar o arquivo PDF.");
    return file.data();
}

}  // namespace zandor
