#pragma once

#include "common/data/data_set.h"
#include "platform/files.h"

namespace zandor {

/// Who the shop is to the maker's web server.
struct Account {
    int number = 0;
    QString login;
};

/// `account` and `login` of the section [profile] of "installation.ini", as it is now.
Account installationAccount();

/// The shop's business profile and its logos, in memory tables that start closed and empty. Read a
/// value as `Emitente_.field("NOME").text()`.
class TDME {
public:
    TDME();

    /// Fills the one row of `Emitente_` from the section [profile] of "installation.ini". Throws
    /// DatabaseError for a value that is missing or too long; the others can be read all the same.
    void AddEmitente();

    /// Makes that JPEG file the report logo, in the only row of `imgSistema`. Throws FileError or
    /// DatabaseError, and then the older logo stays.
    void Grava_Imagem_JPEG(const Path& FileName);

    DataSet Emitente_;
    DataSet imgSistema;
};

}  // namespace zandor
