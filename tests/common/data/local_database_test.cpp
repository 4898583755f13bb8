#include "common/data/local_database.h"

#include <gmock/gmock.h>

#include "common/data/design_price.h"
#include "common/data/engine.h"
#include "common/data/scramble.h"
#include "platform/ini_file.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/processes.h"

namespace zandor {
namespace {

using test::sql;
using testing::ElementsAre;
using testing::HasSubstr;

auto failsWith(const char* text) {
    return testing::ThrowsMessage<DatabaseError>(HasSubstr(text));
}

QStringList column(const Field& field) {
    QStringList texts;
    for (int row = 0; row < field.dataSet().rowCount(); ++row)
        texts << field.dataSet().index(row, field.column()).data().toString();
    return texts;
}

void store(const Field& field, const QVariant& value) {
    field.dataSet().edit();
    field.set(value);
    field.dataSet().post();
}

struct OtherProgram : test::BackgroundProcess {
    OtherProgram() : BackgroundProcess(OTHER_PROGRAM) {}

    QString ask(const QByteArray& command) {
        write(command + '\n');
        return nextLine();
    }
};

struct LocalDatabase : testing::Test {
    LocalDatabase() {
        test::install();
        test::connect(fbDM.Conexao);
        fbDM.openForSettings();
    }

    TfbDM fbDM;
};

TEST_F(LocalDatabase, TwoProgramsSeeEachOthersPostsAndAPostOutlivesACrash) {
    OtherProgram other;
    ASSERT_EQ(other.ask("read"), "2,00");
    store(fbDM.Precos_basePRECO_MIL_PONTOS, 2.75);
    EXPECT_EQ(other.ask("read"), "2,75");

    ASSERT_EQ(other.ask("price 3,1"), "3,10");
    other.kill();
    other.awaitExit();
    fbDM.Precos_base.refresh();
    EXPECT_DOUBLE_EQ(fbDM.Precos_basePRECO_MIL_PONTOS.number(), 3.1);
}

TEST_F(LocalDatabase, ALockedRowIsReportedAndCanBePostedOnceFree) {
    OtherProgram other;
    ASSERT_EQ(other.ask("hold update PRECO_BASE set PRECO_TROCA = 9 where ID = 1"), "holding");
    EXPECT_THAT([&] { store(fbDM.Precos_basePRECO_MIL_PONTOS, 7); }, failsWith("em uso por outro programa"));
    EXPECT_THAT(sql("select PRECO_MIL_PONTOS from PRECO_BASE where ID = 1"), ElementsAre("2"));

    other.ask("commit");
    fbDM.Precos_base.post();
    EXPECT_THAT(sql("select PRECO_MIL_PONTOS, PRECO_TROCA from PRECO_BASE where ID = 1"), ElementsAre("7|9"));
    EXPECT_EQ(fbDM.Precos_basePRECO_TROCA.number(), 9);
}

TEST_F(LocalDatabase, ARowThatIsGoneIsNotReportedAsSaved) {
    sql("delete from PRECO_BASE where ID = 1");
    EXPECT_THAT([&] { store(fbDM.Precos_basePRECO_TROCA, 7); }, failsWith("excluído por outro programa"));
}

TEST_F(LocalDatabase, ListsOnlyRowsInUseAndARefreshStaysOnItsRow) {
    ASSERT_TRUE(fbDM.Precos_base.locate("tipo", "Atacado"));
    EXPECT_FALSE(fbDM.Precos_base.locate("TIPO", "Nenhum"));
    sql("update PRECO_BASE set ATIVO = 0 where ID = 1");
    fbDM.Precos_base.refresh();
    EXPECT_THAT(column(fbDM.Precos_baseTIPO), ElementsAre("Atacado", "Peça delicada"));
    EXPECT_EQ(fbDM.Precos_baseTIPO.text(), "Atacado");
    EXPECT_THAT(column(fbDM.EquipamentoID), ElementsAre("18"));
}

TEST_F(LocalDatabase, RefusesValuesThatAFieldDoesNotTake) {
    const struct {
        Field field;
        QString typed;
        const char* message;
    } cases[] = {
        {fbDM.Precos_basePRECO_TROCA, "caro", "'caro' não é um número válido para o campo 'Troca'"},
        {fbDM.Precos_basePRECO_TROCA, "1.500", "não é um número válido"},
        {fbDM.Precos_baseTIPO, QString(26, u'ã'), "no máximo 25 caracteres"},
        {fbDM.EquipamentoNAGULHAS, "32768", "não é um número inteiro válido"},
        {fbDM.EquipamentoNAGULHAS, "1,5", "não é um número inteiro válido"},
        {fbDM.EquipamentoID, " ", "deve ter um valor"},
        {fbDM.EquipamentoID, "10", "Erro no banco de dados"},
        {fbDM.EmailConfEMAIL_PASSWORD, "5€", "não pode ser gravado"},
    };
    for (const auto& each : cases) {
        const QString before = each.field.text();
        EXPECT_THAT([&] { store(each.field, each.typed); }, failsWith(each.message));
        EXPECT_EQ(each.field.text(), each.typed);
        each.field.dataSet().cancel();
        each.field.dataSet().refresh();
        EXPECT_EQ(each.field.text(), before);
    }
    store(fbDM.Precos_baseTIPO, QString(25, u'€'));
    EXPECT_THAT(sql("select TIPO from PRECO_BASE where ID = 1"), ElementsAre(QString(25, u'€')));
}

TEST_F(LocalDatabase, ReadsEachColumnByItsNameWhereverTheTableHasIt) {
    fbDM.Conexao.close();
    sql("alter table PRECO_BASE alter PRECO_PARADA position 1");
    sql("alter table PRECO_BASE add OBSERVACAO varchar(20) default 'nova'");
    sql("alter table EQUIPAMENTO alter ATIVA position 2");
    TfbDM reordered;
    test::connect(reordered.Conexao);
    reordered.openForSettings();
    const QString prices =
        "select TIPO, PRECO_MIL_PONTOS, PRECO_TROCA, PRECO_PARADA from PRECO_BASE where ID = 1";
    EXPECT_THAT(sql(prices), ElementsAre("Normal|2|0.5|1"));
    EXPECT_EQ(reordered.Precos_baseTIPO.text(), "Normal");
    EXPECT_EQ(reordered.Precos_basePRECO_MIL_PONTOS.number(), 2.0);
    EXPECT_EQ(reordered.Precos_basePRECO_TROCA.number(), 0.5);
    EXPECT_EQ(reordered.Precos_basePRECO_PARADA.number(), 1.0);
    EXPECT_EQ(QString::number(reordered.EquipamentoNAGULHAS.integer()),
              sql("select NAGULHAS from EQUIPAMENTO where ID = 18").value(0));
    store(reordered.Precos_basePRECO_TROCA, "0,75");
    EXPECT_THAT(sql(prices), ElementsAre("Normal|2|0.75|1"));

    reordered.Conexao.close();
    sql("alter table PRECO_BASE drop PRECO_TROCA");
    reordered.Precos_base.close();
    test::connect(reordered.Conexao);
    EXPECT_THAT([&] { reordered.Precos_base.open(); }, failsWith("não tem o campo 'PRECO_TROCA'"));
}

TEST_F(LocalDatabase, HoopsFollowTheModelAndAMinimumGoesToItsOwnHoop) {
    const QString model = "d'Ávila' or ''='";
    store(fbDM.EquipamentoMODELO, model);
    fbDM.ActiveModelo(model);
    EXPECT_THAT(column(fbDM.BastidorLARGURA), ElementsAre("100", "130", "160", "180"));

    fbDM.Bastidor.next();
    store(fbDM.BastidorPONTOS_MINIMO, "4321");
    EXPECT_THAT(sql("select LARGURA from BASE_BASTIDOR where PONTOS_MINIMO = 4321"), ElementsAre("130"));

    fbDM.ActiveModelo({});
    EXPECT_TRUE(fbDM.Bastidor.isEmpty());
}

TEST_F(LocalDatabase, DesignPriceLeavesTheHoopsOnTheOneThatPriced) {
    fbDM.ActiveModelo(fbDM.EquipamentoMODELO.text());
    fbDM.Bastidor.close();
    EXPECT_DOUBLE_EQ(DesignPrice(fbDM, 3, 1, 6'000, 2600, 1600), 16.00 + 1.50 + 1.00);
    EXPECT_EQ(fbDM.BastidorBASTIDOR.text(), "16 x 26 cm");

    EXPECT_EQ(DesignPrice(fbDM, 3, 1, 6'000, 1801, 3000), 0);
    EXPECT_TRUE(fbDM.Bastidor.eof());

    fbDM.Precos_base.next();
    EXPECT_DOUBLE_EQ(DesignPrice(fbDM, 1, 0, 10'000, 500, 500), 12.00);
    EXPECT_FALSE(fbDM.Bastidor.eof());
}

TEST_F(LocalDatabase, AFieldBeingEditedReadsAsTypedAndWhatDoesNotConvertFailsAtThePost) {
    fbDM.ActiveModelo(fbDM.EquipamentoMODELO.text());
    const auto price = [this] { return DesignPrice(fbDM, 1, 0, 10'000, 500, 500); };
    ASSERT_DOUBLE_EQ(price(), 20.00);
    const struct {
        QString typed;
        double reais;
    } cases[] = {{"2,75", 27.50}, {" 3 ", 30.00}, {"", 0}, {"2.75", 20.00}, {"dois", 20.00}};
    for (const auto& [typed, reais] : cases) {
        fbDM.Precos_base.edit();
        fbDM.Precos_basePRECO_MIL_PONTOS.set(typed);
        EXPECT_EQ(fbDM.Precos_basePRECO_MIL_PONTOS.text(), typed);
        EXPECT_DOUBLE_EQ(price(), reais) << typed.toStdString();
        if (reais == 20.00) {
            EXPECT_THROW(fbDM.Precos_base.post(), DatabaseError) << typed.toStdString();
        }
        fbDM.Precos_base.cancel();
    }

    fbDM.Equipamento.edit();
    fbDM.EquipamentoNAGULHAS.set("6");
    EXPECT_EQ(fbDM.EquipamentoNAGULHAS.integer(), 6);
}

TEST_F(LocalDatabase, ANewLinkIsNumberedAndNamesItsMachineAndHoop) {
    DataSet& links = fbDM.Equipamanebto_Bastidor;
    const int count = links.rowCount();
    links.append();
    links.field("EQUIPAMENTO").set(24);
    links.field("BASTIDOR").set(1);
    links.post();
    EXPECT_EQ(links.field("ID").integer(), count + 1);
    EXPECT_EQ(links.field("EQUIPAMENTO_SOURCE").text(), "BP3600");
    EXPECT_EQ(links.field("BASTIDOR_SOURCE").text(), "4 x 6 cm");

    links.remove();
    EXPECT_EQ(sql("select ID from EQUIPAMENTO_BASTIDOR").size(), count);
}

TEST_F(LocalDatabase, EveryPrintableLatin1PasswordIsStoredScrambledAndComesBack) {
    // A lone ';' scrambles to a blank, which a careless store would trim.
    QStringList passwords{";", " ", ""};
    for (char16_t letter = 0x20; letter <= 0xFF; letter += letter == 0x7E ? 0x22 : 1) {
        if (passwords.last().size() == 30)
            passwords.emplaceBack();
        passwords.last() += letter;
    }
    for (const QString& password : passwords) {
        store(fbDM.EmailConfEMAIL_PASSWORD, password);
        const QString stored = sql("select EMAIL_PASSWORD from CONFIG").first();
        EXPECT_NE(stored, password);
        EXPECT_EQ(DecodeText(stored), password);
        fbDM.EmailConf.edit();
        EXPECT_EQ(fbDM.EmailConfEMAIL_PASSWORD.text(), password);
        fbDM.EmailConf.cancel();
        EXPECT_EQ(fbDM.EmailConfEMAIL_PASSWORD.text(), stored);
    }
}

TEST_F(LocalDatabase, ANewSendersPasswordIsScrambledOnceEvenAfterAFailedPost) {
    fbDM.EmailConf.remove();
    fbDM.EmailConf.edit();
    fbDM.EmailConfEMAIL_FROM.set("loja@example.com");
    fbDM.EmailConfEMAIL_PASSWORD.set("segredo");
    EXPECT_THROW(store(fbDM.EmailConfEMAIL_PORT, "smtp"), DatabaseError);
    store(fbDM.EmailConfEMAIL_PORT, "25");
    store(fbDM.EmailConfEMAIL_FROM, "vendas@example.com");
    EXPECT_THAT(sql("select EMAIL_FROM, EMAIL_PORT, EMAIL_PASSWORD from CONFIG"),
                ElementsAre("vendas@example.com|25|" + EncodeText("segredo")));
}

TEST_F(LocalDatabase, TheMachineChoiceIsStoredWholeOrNotAtAll) {
    const QString inUse = "select ID from EQUIPAMENTO where ATIVA = 1 order by ID";
    sql("insert into EQUIPAMENTO (ID, ATIVA) values (500, 1)");
    fbDM.GetAtivar({true, false, false, false, true, false, false, false, true, false});
    EXPECT_THAT(sql(inUse), ElementsAre("10", "64", "162", "500"));

    OtherProgram other;
    ASSERT_EQ(other.ask("hold update EQUIPAMENTO set MARCA = '' where ID = 101"), "holding");
    EXPECT_THAT([&] { fbDM.GetAtivar({}); }, failsWith("em uso por outro programa"));
    EXPECT_THAT(sql(inUse), ElementsAre("10", "64", "162", "500"));
}

TEST_F(LocalDatabase, KnowsItsTablesAndViewsByName) {
    sql("create view BARATOS as select ID from PRECO_BASE");
    fbDM.GetTableName();
    fbDM.GetViewName();
    for (const char* table : {"config", "PRECO_BASE", "Equipamento", "BASE_BASTIDOR", "EQUIPAMENTO_BASTIDOR"})
        EXPECT_TRUE(fbDM.GetTableExist(table)) << table;
    EXPECT_FALSE(fbDM.GetTableExist("RDB$RELATIONS"));
    EXPECT_TRUE(fbDM.GetViewExist("baratos"));
    EXPECT_FALSE(fbDM.GetViewExist("CONFIG"));
}

TEST(DatabaseFile, ADamagedOneIsLeftAloneAndAMissingOneIsNotCreated) {
    const Path file = databaseFile(test::install());
    const std::string rubbish(20'000, 'x');
    test::writeFile(file, rubbish);
    TfbDM fbDM;
    EXPECT_THAT([&] { test::connect(fbDM.Conexao); }, failsWith("Não foi possível abrir"));
    EXPECT_THROW(fbDM.Precos_base.open(), DatabaseError);
    EXPECT_EQ(test::readText(file), rubbish);

    std::filesystem::remove(file);
    EXPECT_THROW(fbDM.Conexao.open(), DatabaseError);
    EXPECT_FALSE(platform::fileExists(file));
}

TEST(DatabaseFile, OpensInAFolderWithAccentsWhateverTheLocale) {
    qputenv("XDG_DATA_HOME", (test::home() / "dados do João").c_str());
    qputenv("LC_ALL", "C");
    test::install();
    EXPECT_EQ(OtherProgram().ask("price 4"), "4,00");
}

TEST(Scramble, UsesTheHighByteOfTheInstallationsKey) {
    EXPECT_EQ(ScrambleText("aŁ", 0x00FF), "aŁ");
    EXPECT_EQ(ScrambleText("aŁ", 0x20FF), "Aa");

    const QString byDefault = EncodeText("senha");
    test::install();
    EXPECT_EQ(EncodeText("senha"), byDefault);
    platform::installationSettings().writeInteger("database", "scramble_key", 0x0100);
    EXPECT_EQ(EncodeText("senha"), "rdoi`");
    platform::installationSettings().writeInteger("database", "scramble_key", 0x00FF);
    EXPECT_EQ(EncodeText("senha"), byDefault);
}

}  // namespace
}  // namespace zandor
