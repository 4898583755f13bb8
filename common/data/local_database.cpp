#include "common/data/local_database.h"

#include "common/data/mail_port.h"
#include "common/data/scramble.h"

namespace zandor {
namespace {

using enum FieldType;
constexpr bool kRequired = true;
constexpr bool kOptional = false;
constexpr int kNameSize = 30;

// The hoop's ID comes along so that a changed minimum goes to that hoop's own row.
constexpr char kHoops[] =
    "select b.id, b.bastidor, b.largura, b.altura, b.pontos_minimo from equipamento_bastidor eb "
    "inner join equipamento e on eb.equipamento = e.id inner join base_bastidor b on eb.bastidor = b.id ";
constexpr char kHoopOrder[] = " order by b.ID ";

QList<FieldDef> senderFields() {
    return {{"EMAIL_FROM", Text, 120, kOptional, "Endereço de e-mail"},
            {"EMAIL_NAME", Text, 119, kOptional, "Nome do remetente"},
            {"EMAIL_SUBJECT", Text, 80},
            {"EMAIL_PORT", Int32, 0, kOptional, "Porta"},
            {"EMAIL_HOST", Text, 120, kOptional, "Host"},
            {"EMAIL_USERNAME", Text, 120, kOptional, "Usuário"},
            {"EMAIL_PASSWORD", Text, 30, kOptional, "Senha"},
            {"EMAIL_SSL", Int16}};
}

QList<FieldDef> priceFields() {
    return {{"ID", Int16, 0, kRequired},
            {"TIPO", Text, 25, kOptional, "Aspecto"},
            {"PRECO_MIL_PONTOS", Double, 0, kOptional, "Mil pontos"},
            {"PRECO_TROCA", Double, 0, kOptional, "Troca"},
            {"PRECO_PARADA", Double, 0, kOptional, "Parada"},
            {"ATIVO", Int16, 0, kOptional, "Ativo"}};
}

QList<FieldDef> hoopFields() {
    return {{"ID", Int32},
            {"BASTIDOR", Text, kNameSize, kOptional, "Nome"},
            {"LARGURA", Int32, 0, kOptional, "Largura"},
            {"ALTURA", Int32, 0, kOptional, "Altura"},
            {"PONTOS_MINIMO", Double, 0, kOptional, "Pontos mínimo"}};
}

QList<FieldDef> machineFields() {
    return {{"ID", Int16, 0, kRequired},
            {"MODELO", Text, kNameSize, kOptional, "Modelo"},
            {"MARCA", Text, 25},
            {"NAGULHAS", Int16},
            {"VELOCIDADE", Int16},
            {"EXT", Text, 4},
            {"ATIVA", Int16}};
}

/// The name that `list`, whose fields are an ID and a name, has for the ID in `idColumn`.
FieldDef lookupField(const QString& name, int idColumn, const DataSet* list) {
    return {.name = name, .size = kNameSize, .lookup = [idColumn, list](const Row& row) {
                return list->value(list->find(0, row[idColumn]), 1);
            }};
}

QList<FieldDef> linkFields(const DataSet* machines, const DataSet* hoops) {
    return {{"ID", Int32},  // required too, but the generator gives it
            {"EQUIPAMENTO", Int16, 0, kRequired},
            {"BASTIDOR", Int16, 0, kRequired},
            lookupField("EQUIPAMENTO_SOURCE", 1, machines),
            lookupField("BASTIDOR_SOURCE", 2, hoops)};
}

}  // namespace

TfbDM::TfbDM()
    : EmailConf(Conexao, "EmailConf", senderFields(), "SELECT * FROM CONFIG", {"CONFIG"}),
      Precos_base(Conexao, "Precos_base", priceFields(), "select * from PRECO_BASE Where (ATIVO = 1)",
                  {"PRECO_BASE"}),
      Bastidor(Conexao, "Bastidor", hoopFields(), QString(kHoops) + kHoopOrder, {"BASE_BASTIDOR"}),
      Equipamento(Conexao, "Equipamento", machineFields(), "select * from  equipamento where Ativa = 1",
                  {"EQUIPAMENTO"}),
      Equipamanebto_Bastidor(Conexao, "Equipamanebto_Bastidor", linkFields(&Equipamento_list, &Bastidor_list),
                             "select * from EQUIPAMENTO_BASTIDOR",
                             {"EQUIPAMENTO_BASTIDOR", "GEN_EQUIPAMENTO_BASTIDOR_ID"}),
      Equipamento_list(Conexao, "Equipamento_list", machineFields().first(2),
                       "select ID, MODELO from  equipamento", {"EQUIPAMENTO"}),
      Bastidor_list(Conexao, "Bastidor_list", hoopFields().first(2), "select ID, BASTIDOR from base_bastidor",
                    {"BASE_BASTIDOR"}),
      Equip(Conexao, "Equip", machineFields(), "select * from  equipamento", {"EQUIPAMENTO"}),
      ViewList(Conexao, "ViewList", {{"ViewName", Text, 31}},
               "SELECT RDB$RELATION_NAME As ViewName FROM RDB$RELATIONS WHERE NOT RDB$VIEW_BLR IS NULL;") {
    EmailConf.afterEdit = [this] { EmailConfAfterEdit(); };
    EmailConf.beforePost = [this] { EmailConfBeforePost(); };
}

void TfbDM::openForSettings() {
    Conexao.open();
    for (Query* query : {&Precos_base, &Equipamento, &Bastidor, &EmailConf, &Equipamanebto_Bastidor,
                         &Equipamento_list, &Bastidor_list})
        query->open();
}

void TfbDM::ActiveModelo(const QString& Modelo) {
    Bastidor.close();
    Bastidor.setSelect(QString(kHoops) + "where e.modelo = ?" + kHoopOrder, {Modelo});
    Bastidor.open();
}

void TfbDM::GetAtivar(const MachineChoice& inUse) {
    IBCScript.statements.clear();
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        IBCScript.statements << QString("UPDATE EQUIPAMENTO SET ATIVA = %1 WHERE (ID = %2);")
                                    .arg(inUse[i] ? 1 : 0)
                                    .arg(kMachineIds[i]);
    }
    IBCScript.execute();
}

void TfbDM::GetTableName() {
    tableNames_ = Conexao.tableNames();
}

void TfbDM::GetViewName() {
    const Field name = ViewList.field("ViewName");
    for (ViewList.open(); !ViewList.eof(); ViewList.next())
        viewNames_ << name.text().trimmed();
}

bool TfbDM::GetTableExist(const QString& TableName) const {
    return tableNames_.contains(TableName, Qt::CaseInsensitive);
}

bool TfbDM::GetViewExist(const QString& ViewName) const {
    return viewNames_.contains(ViewName, Qt::CaseInsensitive);
}

void TfbDM::EmailConfAfterEdit() const {
    EmailConfEMAIL_PASSWORD.set(DecodeText(EmailConfEMAIL_PASSWORD.text()));
}

void TfbDM::EmailConfBeforePost() const {
    // Stored, it would fail only the next mail, long after the shop could tell why.
    if (const int port = EmailConfEMAIL_PORT.integer(); !isPossibleMailPort(port))
        throw DatabaseError(invalidMailPortMessage(port));
    const QString plain = EmailConfEMAIL_PASSWORD.text();
    const QString scrambled = EmailConfEMAIL_PASSWORD.definition().storable(EncodeText(plain)).toString();
    // Stored anyway, it would come back as another password, and the server would only refuse the login.
    if (DecodeText(scrambled) != plain || scrambled.contains(QChar::Null))
        throw DatabaseError("A senha contém um caractere que não pode ser gravado.");
    EmailConfEMAIL_PASSWORD.set(scrambled);
}

}  // namespace zandor
