#pragma once

#include "common/data/local_database.h"
#include "common/data/profile.h"
#include "common/data/remote_database.h"
#include "common/windows/startup_check.h"

namespace zandor {

/// What a settings program holds from its start to its end.
struct SettingsModules {
    /// Runs the two start-up tests, and opens the data sets if they pass. False after a test's
    /// message; throws DatabaseError for a database that is there but does not open.
    [[nodiscard]] bool openDatabase(QWidget* owner) {
        if (!checkDatabaseFile(owner, folders, fbDM.Conexao) ||
            !checkEngineFiles(owner, folders, fbDM.Conexao))
            return false;
        fbDM.openForSettings();
        return true;
    }

    Common folders = Common::fixFolders();
    TDM DM;
    TDME DME;
    TfbDM fbDM;
};

}  // namespace zandor
