#include "viewer/mail/mail_html.h"

#include <QStringList>

#include "common/constants.h"
#include "common/data/data_set.h"
#include "platform/desktop/regional.h"

namespace zandor {
namespace {

QString tableOpening(int border) {
    return QString(
               R"(<table style="display: inline-table;" border="%1" cellpadding="0" cellspacing="0" width="600">)")
        .arg(border);
}

QString numberCell(const QString& text) {
    return R"(<td align="right" >)" + text + "</td>";
}

QStringList factsTable(const MailItems& items, const DesignSheet& sheet) {
    using platform::formatTwoDecimals;
    const struct {
        bool wanted;
        const char* header;
        QString value;
    } columns[] = {
        {items.fileName, "<td >Nome do arquivo</td>", "<td>" + sheet.Arquivo.toHtmlEscaped() + "</td>"},
        {items.price && sheet.Preco, R"(<td  width="70">Valor unitário</td>)",
         numberCell("R$ " + formatTwoDecimals(sheet.Preco.value_or(0)))},
        {items.stitches, R"(<td width="46">Pontos</td>)", numberCell(QString::number(sheet.Pontos))},
        {items.changes, R"(<td width="46">Troca</td>)", numberCell(QString::number(sheet.Troca))},
        {items.colours, sheet.Cor < 2 ? R"(<td width="40" >Cor</td>)" : R"(<td width="40" >Cores</td>)",
         numberCell(QString::number(sheet.Cor))},
        {true, R"(<td width="61" >Largura</td>)", numberCell(formatTwoDecimals(sheet.Largura) + " cm ")},
        {true, R"(<td width="61" >Altura</td>)", numberCell(formatTwoDecimals(sheet.Altura) + " cm ")},
    };

    QStringList headers;
    QStringList values;
    for (const auto& [wanted, header, value] : columns) {
        if (wanted) {
            headers << header;
            values << value;
        }
    }
    return QStringList{tableOpening(1), "<tr>"} << headers << "</tr>"
                                                << "<tr>" << values << "</tr>"
                                                << "</table>";
}

std::string asLatin1Html(const QString& html) {
    std::string bytes;
    for (const char32_t letter : html.toUcs4()) {
        if (letter <= 0xFF)
            bytes += static_cast<char>(letter);
        else
            bytes += "&#" + std::to_string(letter) + ';';
    }
    return bytes;
}

}  // namespace

QString signatureOf(DataSet& Emitente_) {
    const auto text = [&Emitente_](const char* field) { return Emitente_.field(field).text(); };
    const QString name = text("FANTASIA").isEmpty() ? text("NOME") : text("FANTASIA");
    const QString address = QString("%1, %2 %3 %4 %5 %6 - %7 ")
                                .arg(text("ENDERECO"), text("NUMERO"), text("COMPLEMENTO"), text("BAIRRO"),
                                     text("CEP"), text("CIDADE"), text("UF"));
    return QStringList{name + "<br>", "Fone " + text("TELEFONE") + "<br>", "Endereço " + address + "<br>"}
        .join(UnitConst::kLineBreak);
}

std::string htmlBody(const MailText& text) {
    const QString plainTable = tableOpening(0);
    const QString cell = R"(<td border="0" >)";
    const QString picture = QString(R"(<img src="cid:%1" />)").arg(MailImageName);

    QStringList lines{"<html>", "<head>", "</head>", "<body>"};
    lines += {plainTable, "<tr>", cell + text.message + "</td>", "</tr>"};
    lines += {"<tr>", cell + "<H3>Arquivo de bordado</H3></td>", "</tr>", "</table>"};
    lines += {plainTable, "<tr>", cell + picture + "</td>", "</tr>", "</table>"};
    lines += factsTable(text.items, text.tEmb1);
    lines += {"<br /><br />", plainTable, "<tr>", cell + ' '};
    if (!text.MailFilesNote.isEmpty())
        lines += text.MailFilesNote + "<br><br>";
    lines += {text.MailSignature + "</td>", "</tr>", "</table>", "</body>", "</html>"};
    return asLatin1Html(lines.join(UnitConst::kLineBreak));
}

}  // namespace zandor
