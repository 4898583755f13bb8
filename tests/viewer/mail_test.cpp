#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "common/data/scramble.h"
#include "platform/ini_file.h"
#include "tests/support/mail_server.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/mail/headers.h"
#include "viewer/mail/smtp.h"
#include "viewer/model/current_price.h"
#include "viewer/model/viewer_config.h"

namespace zandor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr char kSent[] = "E-mail enviado com sucesso!";

/// A line a part, indented by its depth.
std::vector<std::string> outlineOf(const ReceivedMail& mail) {
    std::vector<std::string> lines;
    for (const auto& part : mail.parts) {
        lines.push_back(std::string(part.depth, ' ') + part.type);
        if (!part.fileName.empty())
            lines.back() += ' ' + part.disposition + ' ' + part.fileName;
    }
    return lines;
}

class ViewerMail : public ViewerTest {
protected:
    void open(const MailServer& server) {
        sql(server.asSenderRow());
        start(flower);
        child<QTabWidget>(window(), "PageControlEnviar").setCurrentWidget(&child(window(), "TabEmail"));
        typeInto(window(), "ledFrom", "ana@example.com");
    }

    /// As pasting does, which lets line breaks in.
    void fill(const QString& edit, const QString& content) {
        child<QLineEdit>(window(), edit).setText(content);
    }

    void storeLogin(const QString& password) {
        sql(QString("UPDATE CONFIG SET EMAIL_USERNAME = '%1', EMAIL_PASSWORD = '%2'")
                .arg(MailServer::kUser, EncodeText(password).replace('\'', "''")));
    }

    void beginSend(const QStringList& toggled = {}) {
        dialogs.expect("Itens do email", [toggled](QDialog& items) {
            for (const QString& box : toggled)
                click(items, box);
            clickButton(items, "OK");
        });
        click(window(), "btnEnviarEmailSSL");
    }

    /// The status bar's text, once the button is ready again.
    std::string outcome() {
        EXPECT_TRUE(eventually([this] { return button() == "Enviar email"; }));
        return text("StatusPanel3").toStdString();
    }

    std::string send(const QStringList& toggled = {}) {
        beginSend(toggled);
        return outcome();
    }

    ReceivedMail sendTo(const MailServer& server, const QStringList& toggled = {}) {
        EXPECT_EQ(send(toggled), kSent);
        const auto messages = server.messages();
        return messages.at(messages.size() - 1);
    }

    QString button() const { return text("btnEnviarEmailSSL"); }

    const Path flower =
        writeDesign("loja/flor.dst", {.stitches = 9003, .blocks = 3, .width = 2680, .height = 1505});
};

TEST_F(ViewerMail, CarriesThePictureTheFactsAndTheFiles) {
    const MailServer server;
    const std::string colours("\xff\0\0\0\0\xff\0\0\xff\0\0\0", 12);
    writeFile("loja/flor.rgb", colours);
    storeLogin(MailServer::kPassword);  // not to be used without TLS
    open(server);
    context().price.StoreDesignPrice(1234.5);
    fill("ledFrom", R"(ana@example.com, "Silva, José" <jose@example.com>)");
    typeInto(window(), "ledSubject", "Orçamento da flor");
    child<QPlainTextEdit>(window(), "Body").setPlainText("Olá <b>Ana</b> & José,\n.\nsão 5 €");

    const ReceivedMail mail = sendTo(server, {"ChArquivo", "chPontos", "chTroca"});

    EXPECT_EQ(mail.login, "");
    EXPECT_EQ(mail.sender, "loja@example.com");
    EXPECT_THAT(mail.recipients, ElementsAre("ana@example.com", "jose@example.com"));
    EXPECT_EQ(mail.headers.at("From"), "loja@example.com");
    EXPECT_EQ(mail.headers.at("To"), R"(ana@example.com, "Silva, José" <jose@example.com>)");
    EXPECT_EQ(mail.headers.at("Subject"), "Orçamento da flor");
    ASSERT_THAT(outlineOf(mail),
                ElementsAre("multipart/alternative", " text/plain", " multipart/related", "  text/html",
                            "  image/jpeg inline Zandor_imagem_do_bordado.jpg",
                            " application/dst attachment flor.dst", " application/rgb attachment flor.RGB"));
    EXPECT_EQ(mail.parts[1].content, "");
    EXPECT_EQ(mail.parts[3].charset, "iso-8859-1");
    EXPECT_EQ(mail.parts[4].contentId, "<Zandor_imagem_do_bordado.jpg>");
    EXPECT_EQ(QImage::fromData(QByteArrayView(mail.parts[4].content), "JPEG").size(), QSize(405, 227));
    EXPECT_EQ(mail.parts[5].content, readText(flower));
    EXPECT_EQ(mail.parts[6].content, colours);

    QString expected = R"(<html>
<head>
</head>
<body>
<table style="display: inline-table;" border="0" cellpadding="0" cellspacing="0" width="600">
<tr>
<td border="0" >Olá <b>Ana</b> & José,
.
são 5 &#8364;</td>
</tr>
<tr>
<td border="0" ><H3>Arquivo de bordado</H3></td>
</tr>
</table>
<table style="display: inline-table;" border="0" cellpadding="0" cellspacing="0" width="600">
<tr>
<td border="0" ><img src="cid:Zandor_imagem_do_bordado.jpg" /></td>
</tr>
</table>
<table style="display: inline-table;" border="1" cellpadding="0" cellspacing="0" width="600">
<tr>
<td >Nome do arquivo</td>
<td  width="70">Valor unitário</td>
<td width="46">Pontos</td>
<td width="46">Troca</td>
<td width="40" >Cores</td>
<td width="61" >Largura</td>
<td width="61" >Altura</td>
</tr>
<tr>
<td>flor.dst</td>
<td align="right" >R$ 1234,50</td>
<td align="right" >9003</td>
<td align="right" >3</td>
<td align="right" >2</td>
<td align="right" >26,80 cm </td>
<td align="right" >15,05 cm </td>
</tr>
</table>
<br /><br />
<table style="display: inline-table;" border="0" cellpadding="0" cellspacing="0" width="600">
<tr>
<td border="0" >)"
                       " "
                       R"(
Sobre os arquivos<br>.DST Arquivo de bordado.<br>.RGB Arquivo de cores Zandor, contém as cores dos arquivo .DST.<br><br>
Ateliê Exemplo<br>
Fone (16) 3000-0000<br>
Endereço Rua das Bordadeiras, 120 Loja 2 Centro 14940-000 Ibitinga - SP <br></td>
</tr>
</table>
</body>
</html>)";
    EXPECT_EQ(mail.html(), expected.replace('\n', "\r\n").toStdString());
}

TEST_F(ViewerMail, HoldsOnlyWhatWasChosenForThatRecipient) {
    const MailServer server;
    platform::installationSettings().writeText("profile", "FANTASIA", "");
    open(server);

    ReceivedMail mail = sendTo(server, {"ChArquivo", "chNomeArquivo", "chPreco", "chCor"});
    EXPECT_EQ(outlineOf(mail).back(), " application/dst attachment flor.dst");
    EXPECT_THAT(mail.html(), HasSubstr("<tr>\r\n<td width=\"61\" >Largura</td>"));
    EXPECT_THAT(mail.html(), HasSubstr(".DST Arquivo de bordado.<br><br>\r\nBordados Exemplo Ltda<br>"));

    // The same recipient: the choices are still there.
    select(writeDesign("loja/Rosa.PES"));
    mail = sendTo(server);
    EXPECT_EQ(outlineOf(mail).back(), " application/pes attachment Rosa.PES");
    EXPECT_THAT(mail.html(), Not(HasSubstr("Valor unit")));
    EXPECT_THAT(mail.html(), HasSubstr("<td border=\"0\" > \r\nBordados Exemplo Ltda"));

    typeInto(window(), "ledFrom", "bia@example.com");
    mail = sendTo(server);
    EXPECT_THAT(outlineOf(mail).back(), HasSubstr("image/jpeg"));
    EXPECT_THAT(mail.html(), HasSubstr("Valor unitário</td>\r\n<td width=\"40\" >Cor</td>"));
}

TEST_F(ViewerMail, TellsNoPriceWhilePricesAreOffOrThereIsNone) {
    const MailServer server;
    open(server);
    const auto expectPriceBox = [this, &server](bool offered) {
        dialogs.expect("Itens do email", [offered](QDialog& items) {
            const auto& price = child<QCheckBox>(items, "chPreco");
            EXPECT_EQ(price.isEnabled(), offered);
            EXPECT_EQ(price.isChecked(), offered);
            clickButton(items, "OK");
        });
        click(window(), "btnEnviarEmailSSL");
        EXPECT_EQ(outcome(), kSent);
        return server.messages().back().html();
    };

    context().price.StoreDesignPrice(30);
    context().config.set(switches::ExibirPreco, false);
    choose(window(), "Atualizar1");
    EXPECT_THAT(expectPriceBox(false), Not(HasSubstr("R$")));

    // Switched on again, the price is offered as the user had it for this recipient.
    context().config.set(switches::ExibirPreco, true);
    choose(window(), "Atualizar1");
    EXPECT_THAT(expectPriceBox(true), HasSubstr(R"(<td align="right" >R$ 30,00</td>)"));

    select(writeDesign("loja/enorme.dst", {.width = 4000}));
    ASSERT_EQ(text("LabelPreco"), "Preço indefinido");
    const std::string html = sendTo(server).html();
    EXPECT_THAT(html, Not(HasSubstr("Valor unit")));
    EXPECT_THAT(html, Not(HasSubstr("R$")));
}

TEST_F(ViewerMail, SendsADesignWhoseNameIsNotUtf8UnderTheNameItShows) {
    const MailServer server;
    open(server);
    const Path latin1 = writeDesign("loja/CORA\xC7\xC3O.dst", {.stitches = 4321});
    writeFile("loja/CORA\xC7\xC3O.rgb", "cores");
    select(latin1);

    const ReceivedMail mail = sendTo(server, {"ChArquivo"});
    EXPECT_THAT(outlineOf(mail),
                testing::IsSupersetOf({" application/dst attachment CORA\uFFFD\uFFFDO.dst",
                                       " application/rgb attachment CORA\uFFFD\uFFFDO.RGB"}));
    // The mail is ISO-8859-1, which lacks the mark: it goes as a character reference.
    EXPECT_THAT(mail.html(), HasSubstr("<td>CORA&#65533;&#65533;O.dst</td>"));
    EXPECT_EQ(mail.parts.at(mail.parts.size() - 2).content, readText(latin1));
    EXPECT_EQ(mail.parts.back().content, "cores");
}

TEST_F(ViewerMail, LetsNoInputAddAHeaderOrMarkup) {
    const MailServer server;
    open(server);
    select(writeDesign("loja/<i>\"é\"&\r\nX-Evil: 1.dst"));
    fill("ledSubject", "Oi\r\nBcc: spy@example.com");
    fill("ledFrom", "\"Ana\nX-Evil: 1\" <ana@example.com>");

    const ReceivedMail mail = sendTo(server, {"ChArquivo"});
    EXPECT_THAT(mail.raw, Not(testing::ContainsRegex("[\r\n](X-Evil|Bcc)")));
    EXPECT_THAT(
        mail.parts.front().headerNames,
        UnorderedElementsAre("From", "To", "Subject", "Date", "Message-ID", "Mime-Version", "Content-Type"));
    EXPECT_THAT(mail.recipients, ElementsAre("ana@example.com"));
    EXPECT_EQ(mail.parts.back().fileName, "<i>\"é\"&  X-Evil: 1.dst");
    EXPECT_THAT(mail.html(), HasSubstr("<td>&lt;i&gt;&quot;é&quot;&amp;"));

    // A subject that needs several lines, and letters outside ISO-8859-1, still reads as it was typed.
    const QString subject = "a" + QString("coração 🌹 ").repeated(100) + "fim";
    fill("ledSubject", subject);
    EXPECT_EQ(sendTo(server).headers.at("Subject"), subject.toStdString());
}

TEST(MailAddresses, AreReadFromAListOrRefused) {
    const struct {
        const char* typed;
        const char* header;
    } lists[] = {{" a@x.com ;b.c+d@y.com.br, ", "a@x.com,\r\n b.c+d@y.com.br"},
                 {"Ana Lima <ana@x.com>", R"("Ana Lima" <ana@x.com>)"},
                 {R"("A \"B\", <C>" <a@x.com>)", R"("A \"B\", <C>" <a@x.com>)"},
                 {"loja@coração.com.br", "loja@xn--corao-dra1a.com.br"}};
    for (const auto& [typed, header] : lists)
        EXPECT_EQ(mailboxesValue(parseMailboxes(typed)), header);

    for (const char* typed :
         {"ana", "ana@", "a@x.com b@x.com", "a@x.com Bia <b@x.com>", "a@x.com\r\nRCPT TO:<s@x.com>",
          "a@x.com> NOTIFY=NEVER", "a@x.com>", "<>", "\"a@x.com"})
        EXPECT_THROW(parseMailboxes(typed), MailError) << typed;
}

TEST_F(ViewerMail, LogsInOverTlsOnlyToAServerThatItTrusts) {
    CertificateAuthority authority;
    const MailServer server(authority.issue());
    const MailServer impostor(authority.issue("DNS:other.example.com"));
    const MailServer plain;
    surroundings.secureMailPort = server.port();
    surroundings.plainMailPort = plain.port();
    storeLogin(MailServer::kPassword);
    open(server);
    EXPECT_THAT(send(), StartsWith("Erro ao enviar e=mail! O certificado do servidor não é confiável"));

    platform::installationSettings().writeText("mail", "ca_file", authority.certificate().string());
    sql(impostor.asSenderRow());
    EXPECT_THAT(send(), HasSubstr("O certificado do servidor não é confiável"));
    sql(plain.asSenderRow());
    sql("UPDATE CONFIG SET EMAIL_SSL = 1");
    EXPECT_THAT(send(), StartsWith("Erro ao enviar e=mail! "));

    // Without a port in the host or in its field, the switch picks it.
    sql("UPDATE CONFIG SET EMAIL_HOST = '127.0.0.1', EMAIL_PORT = NULL");
    EXPECT_EQ(sendTo(server).login, MailServer::kUser);
    storeLogin("errada");
    EXPECT_THAT(send(), HasSubstr("O servidor recusou o usuário ou a senha"));
    sql("UPDATE CONFIG SET EMAIL_SSL = 2");
    EXPECT_EQ(send(), kSent);

    EXPECT_EQ(server.messages().size(), 1U);
    EXPECT_EQ(impostor.messages().size(), 0U);
    EXPECT_EQ(plain.messages().size(), 1U);
}

TEST_F(ViewerMail, GoesToThePortInItsFieldWithOrWithoutALogin) {
    CertificateAuthority authority;
    const MailServer secure(authority.issue());
    const MailServer plain;
    platform::installationSettings().writeText("mail", "ca_file", authority.certificate().string());
    storeLogin(MailServer::kPassword);
    open(plain);
    const auto sendThrough = [this](const MailServer& server, int port) {
        sql(server.asSenderRow());
        sql(QString("UPDATE CONFIG SET EMAIL_HOST = '127.0.0.1', EMAIL_PORT = %1").arg(port));
        return sendTo(server).login;
    };
    EXPECT_EQ(sendThrough(plain, plain.port()), "");
    EXPECT_EQ(sendThrough(secure, secure.port()), MailServer::kUser);

    // A port in the host holds over the field.
    sql(plain.asSenderRow());
    sql("UPDATE CONFIG SET EMAIL_PORT = 1");
    EXPECT_EQ(send(), kSent);
    EXPECT_EQ(plain.messages().size(), 2U);

    sql("UPDATE CONFIG SET EMAIL_HOST = '127.0.0.1', EMAIL_PORT = 70000");
    EXPECT_EQ(send(), "Erro ao enviar e=mail! Porta do servidor de e-mail inválida: 70000");
}

TEST_F(ViewerMail, TellsEachFailureInTheStatusBarAndIsReadyAgain) {
    const MailServer server;
    open(server);
    const struct {
        const char* recipients;
        const char* row;
        const char* reason;
    } cases[] = {
        {"", "EMAIL_SSL = 0", "Nenhum destinatário foi informado."},
        {"ana", "EMAIL_SSL = 0", "Endereço de e-mail inválido: ana"},
        {"ana@example.com, nobody@example.com", "EMAIL_SSL = 0",
         "O servidor recusou o pedido (resposta 550)"},
        {"ana@example.com", "EMAIL_FROM = ''", "Configure o endereço de e-mail do remetente."},
        {"ana@example.com", "EMAIL_HOST = ''", "Nenhum servidor de e-mail está configurado."},
        {"ana@example.com", "EMAIL_HOST = 'x@127.0.0.1/y'", "Servidor de e-mail inválido: x@127.0.0.1/y"},
        {"ana@example.com", "EMAIL_HOST = '127.0.0.1:1'", "Não foi possível conectar ao servidor"}};
    // In Portuguese only: libcurl's own words go to standard error.
    for (const auto& [recipients, row, reason] : cases) {
        sql(server.asSenderRow());
        sql(QString("UPDATE CONFIG SET ") + row);
        fill("ledFrom", recipients);
        EXPECT_EQ(send(), std::string("Erro ao enviar e=mail! ") + reason);
    }
    EXPECT_TRUE(server.messages().empty());
}

TEST_F(ViewerMail, GivesUpOnASilentServer) {
    MailServer server;
    surroundings.mailPatience = std::chrono::seconds(1);
    open(server);
    for (const auto step : {MailServer::Step::Receipt, MailServer::Step::Recipient}) {
        server.holdAt(step);
        EXPECT_EQ(send(), "Erro ao enviar e=mail! O servidor não respondeu a tempo");
    }
}

TEST_F(ViewerMail, StartsNothingWithoutConsentOrADesign) {
    const MailServer server;
    open(server);
    dialogs.expect("Itens do email", [](QDialog& items) { clickButton(items, "Cancelar"); });
    click(window(), "btnEnviarEmailSSL");
    EXPECT_EQ(button(), "Enviar email");

    platform::removeFile(flower);
    dialogs.expect("Itens do email", [](QDialog& items) { clickButton(items, "OK"); });
    dialogs.expectMessage("Não foi possível ler o bordado");
    click(window(), "btnEnviarEmailSSL");
    EXPECT_EQ(button(), "Enviar email");
    EXPECT_EQ(text("StatusPanel3"), "");

    select({});
    EXPECT_FALSE(child(window(), "btnEnviarEmailSSL").isEnabled());
}

TEST_F(ViewerMail, CancelsOnlyWhileTheMessageCanBeHeldBack) {
    MailServer server;
    open(server);
    const auto cancelAt = [&](MailServer::Step step) {
        server.holdAt(step);
        beginSend();
        EXPECT_TRUE(
            eventually([&] { return server.isHolding() && text("StatusPanel3") == "Enviando email..."; }));
        EXPECT_EQ(button(), "Cancelar envio do email");
        click(window(), "btnEnviarEmailSSL");
        EXPECT_EQ(button(), "Enviar cancelado");
    };

    cancelAt(MailServer::Step::Recipient);
    EXPECT_EQ(outcome(), "Envio do e-mail cancelado.");
    server.release();

    cancelAt(MailServer::Step::Receipt);
    server.release();
    EXPECT_EQ(outcome(), kSent);
    EXPECT_EQ(server.messages().size(), 1U);
}

TEST_F(ViewerMail, ClosesWithoutWaitingForTheServer) {
    MailServer server;
    surroundings.mailPatience = std::chrono::hours(1);
    for (const auto step : {MailServer::Step::Receipt, MailServer::Step::Recipient}) {
        open(server);
        server.holdAt(step);
        beginSend();
        ASSERT_TRUE(eventually([&] { return server.isHolding(); }));
        quit();
    }
}

TEST(MailTransfer, NeverDeliversHalfAMessage) {
    const MailServer server;
    const SmtpAccount account{.host = "127.0.0.1", .port = server.port()};
    const Attachment large{writeFile("large.jpg", std::string(1'000'000, 'x')), "large.jpg"};
    const Letter letter{.from = "loja@example.com", .recipients = "ana@example.com", .picture = large};

    std::stop_source stop;
    const auto stopHalfway = [&stop](std::int64_t sent, std::int64_t total) {
        if (sent > total / 2)
            stop.request_stop();
    };
    EXPECT_EQ(sendLetter(account, letter, {.holdBack = stop.get_token(), .progress = stopHalfway}),
              SendOutcome::HeldBack);
    stop = {};
    EXPECT_THROW(sendLetter(account, letter, {.abandon = stop.get_token(), .progress = stopHalfway}),
                 NetworkError);
    EXPECT_TRUE(server.messages().empty());
}

}  // namespace
}  // namespace zandor::test
