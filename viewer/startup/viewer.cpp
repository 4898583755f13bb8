#include "viewer/startup/viewer.h"

#include "common/net/update_check.h"
#include "common/windows/messages.h"
#include "common/windows/startup_check.h"
#include "common/windows/update_offer.h"
#include "platform/file_version.h"
#include "platform/folders.h"
#include "viewer/options/visual_styles.h"
#include "viewer/shared/design_presence.h"

namespace zandor {

Viewer::Viewer(Common folders, ThumbnailLibrary& thumbnails, Surroundings surroundings)
    : folders_(std::move(folders)),
      surroundings_(std::move(surroundings)),
      version_(QString::fromStdString(platform::GetFileVersionText(platform::programFile()))),
      splash_(fillProfileAndGreet()),
      FormMainStorage(placementFile(folders_), "MainForm"),
      listing_(thumbnails),
      design_(thumbnails),
      config_(readSettings()),
      price_(design_, config_, fbDM),
      context_{folders_, surroundings_, thumbnails, records_, config_, fbDM, DME, folder_, design_, price_} {
    const StartProgress say = std::bind_front(&TFormSplash::say, splash_.get());
    TZDV = std::make_unique<TTZDV>(context_, FormMainStorage, listing_, version_, say);
    TZDV->restorePlacement(say);
}

std::unique_ptr<TFormSplash> Viewer::fillProfileAndGreet() {
    // A shop without a complete profile can still see and price its designs.
    runGuarded(nullptr, [this] { DME.AddEmitente(); });
    return std::make_unique<TFormSplash>(version_);
}

ViewerConfig Viewer::readSettings() const {
    return ViewerConfig(folders_.UserDataDir, std::bind_front(&TFormSplash::say, splash_.get()));
}

bool Viewer::start(const Path& design) {
    splash_->say("Restaurando stilo");
    applyVisualStyle(config_.StyleIndex());
    if (!findDatabase())
        return false;
    try {
        openTables();
    } catch (const DatabaseError&) {
        // The designs can be browsed without it, and each then reads "Preço indefinido".
    }

    TZDV->show();
    splash_.reset();
    runGuarded(TZDV.get(), [&] { TZDV->begin(design); });
    if (!design.empty() && !platform::fileExists(design))
        sayDesignIsMissing(TZDV.get(), design);
    lookForUpdate();
    return true;
}

bool Viewer::findDatabase() {
    const auto closeSplash = [this] { splash_->close(); };
    splash_->say("Varificando banco de dados...");
    if (!checkDatabaseFile(TZDV.get(), folders_, fbDM.Conexao, closeSplash))
        return false;
    splash_->say("Varificando dll...");
    return checkEngineFiles(TZDV.get(), folders_, fbDM.Conexao, closeSplash);
}

void Viewer::openTables() {
    splash_->say("Abrindo banco de de dados...");
    fbDM.Conexao.open();
    splash_->say("Abrindo tabela preço base...");
    fbDM.Precos_base.open();
    splash_->say("Abrindo tabela Equipamento...");
    fbDM.Equipamento.open();
    splash_->say("Abrindo tabela bastidor...");
    price_.adoptTables();
    fbDM.EmailConf.open();
}

// On a thread of its own, so that a slow server cannot hold the window up.
void Viewer::lookForUpdate() {
    const MakerServer server = MakerServer::fromInstallation();
    updateCheck_.start(
        [server, installed = version_.toStdString(),
         online = surroundings_.online](const std::stop_token& stop) {
            try {
                return isUpdateAvailable(server, installed, stop, online);
            } catch (const NetworkError&) {
                return false;  // the next start looks again
            }
        },
        [this, server](const std::shared_future<bool>& available) {
            runGuarded(TZDV.get(), [&] {
                if (available.get())
                    OfferUpdate(TZDV.get(), folders_, server);
            });
        });
}

}  // namespace zandor
