#pragma once

#include <array>

#include "common/data/query.h"

namespace zandor {

/// The EQUIPAMENTO.ID of the ten groups of machine models that a shop can choose from: NV960,
/// CHICAGO7, BE815L, BP1430L, B70, BP2100L, BP2150L, BP3600L, PR670E and PR1050X.
inline constexpr std::array kMachineIds{10, 7, 13, 16, 162, 18, 20, 24, 64, 101};

/// Whether each of them is in use, in that order.
using MachineChoice = std::array<bool, kMachineIds.size()>;

/// The local database: price rows, machines, hoops and the e-mail sender. Nothing is open at first.
/// A program has one, for its UI thread. Failures throw DatabaseError.
class TfbDM {
public:
    TfbDM();

    /// Opens the connection and the data sets of the settings programs; those that are open stay as they are.
    void openForSettings();

    /// Makes `Bastidor` hold the hoops of that machine model, in the order of their IDs.
    void ActiveModelo(const QString& Modelo);

    /// Stores which machines are in use, in one transaction. `Equipamento` shows it once reopened.
    void GetAtivar(const MachineChoice& inUse);

    /// These two fill the lists in which the next two look a name up, in any letter case.
    void GetTableName();
    void GetViewName();
    bool GetTableExist(const QString& TableName) const;
    bool GetViewExist(const QString& ViewName) const;

    Connection Conexao;
    Query EmailConf;    ///< its password reads scrambled, except while the row is being edited
    Query Precos_base;  ///< the price rows in use
    Query Bastidor;     ///< the hoops of all machines, until ActiveModelo() picks one
    Query Equipamento;  ///< the machines in use
    Query Equipamanebto_Bastidor;
    Query Equipamento_list;
    Query Bastidor_list;
    Query Equip;  ///< every machine
    Query ViewList;
    Script IBCScript{Conexao};

    const Field EmailConfEMAIL_FROM = EmailConf.field("EMAIL_FROM");
    const Field EmailConfEMAIL_NAME = EmailConf.field("EMAIL_NAME");
    const Field EmailConfEMAIL_SUBJECT = EmailConf.field("EMAIL_SUBJECT");
    const Field EmailConfEMAIL_PORT = EmailConf.field("EMAIL_PORT");
    const Field EmailConfEMAIL_HOST = EmailConf.field("EMAIL_HOST");
    const Field EmailConfEMAIL_USERNAME = EmailConf.field("EMAIL_USERNAME");
    const Field EmailConfEMAIL_PASSWORD = EmailConf.field("EMAIL_PASSWORD");
    const Field EmailConfEMAIL_SSL = EmailConf.field("EMAIL_SSL");
    const Field Precos_baseTIPO = Precos_base.field("TIPO");
    const Field Precos_basePRECO_MIL_PONTOS = Precos_base.field("PRECO_MIL_PONTOS");
    const Field Precos_basePRECO_TROCA = Precos_base.field("PRECO_TROCA");
    const Field Precos_basePRECO_PARADA = Precos_base.field("PRECO_PARADA");
    const Field BastidorBASTIDOR = Bastidor.field("BASTIDOR");
    const Field BastidorLARGURA = Bastidor.field("LARGURA");
    const Field BastidorALTURA = Bastidor.field("ALTURA");
    const Field BastidorPONTOS_MINIMO = Bastidor.field("PONTOS_MINIMO");
    const Field EquipamentoID = Equipamento.field("ID");
    const Field EquipamentoMODELO = Equipamento.field("MODELO");
    const Field EquipamentoNAGULHAS = Equipamento.field("NAGULHAS");

private:
    void EmailConfAfterEdit() const;
    void EmailConfBeforePost() const;

    QStringList tableNames_;
    QStringList viewNames_;
};

}  // namespace zandor
