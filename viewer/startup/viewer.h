#pragma once

#include <functional>
#include <memory>

#include "common/data/local_database.h"
#include "common/data/profile.h"
#include "common/data/remote_database.h"
#include "common/folders.h"
#include "common/net/background_task.h"
#include "design/records.h"
#include "viewer/browse/folder_listing.h"
#include "viewer/model/context.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_folder.h"
#include "viewer/model/current_price.h"
#include "viewer/model/surroundings.h"
#include "viewer/model/viewer_config.h"
#include "viewer/order/service_order_link.h"
#include "viewer/shared/form_storage.h"
#include "viewer/startup/splash.h"
#include "viewer/window/main_window.h"

namespace zandor {

/// The running viewer: its data modules, the state that its panes share, and its windows, which it
/// makes behind the splash.
class Viewer {
    /// Says on the splash, as it is made, which part of the viewer comes next.
    struct Announcement {
        Announcement(TFormSplash& splash, const QString& step) { splash.say(step); }
    };
    /// Says on the splash which step runs, and runs it.
    struct Step {
        Step(TFormSplash& splash, const QString& step, const std::function<void()>& work) {
            splash.say(step);
            work();
        }
    };

public:
    Viewer(Common folders, ThumbnailLibrary& thumbnails, Surroundings surroundings = {});

    /// Shows the main window, opens the database and shows `design`, unless that is empty; of a design
    /// that is not there it says so, and shows its folder. False when the database or its engine is
    /// missing: the user has been told, and the program ends.
    [[nodiscard]] bool start(const Path& design);

    TTZDV& window() const { return *TZDV; }
    const ViewerContext& context() const { return context_; }

private:
    std::unique_ptr<TFormSplash> fillProfileAndGreet();
    ViewerConfig readSettings() const;
    bool findDatabase();
    void openTables();
    void lookForUpdate();

    const Common folders_;
    const Surroundings surroundings_;
    const QString version_;
    TDM DM;
    TDME DME;
    std::unique_ptr<TFormSplash> splash_;
    // In the order of the start, since each tells the user of its making.
    const Announcement variables_{*splash_, "Carregando váriáveis do sistema..."};
    FormStorage FormMainStorage;
    const Announcement lists_{*splash_, "Restaurando valores de exibição"};
    FolderListing listing_;  ///< the folder's designs, which the file list and the thumbnails show
    CurrentFolder folder_;
    const Announcement designModel_{*splash_, "Restaurando valores de exibição."};
    DesignRecords records_;  ///< with the colours of the design
    CurrentDesign design_;
    const Step commonKey_{*splash_, "Restaurando valores de exibição..", openCommonKey};
    const Announcement settings_{*splash_, "Restaurando valores de exibição..."};
    ViewerConfig config_;
    const Announcement dataModule_{*splash_, "Criando estrutura de dados"};
    TfbDM fbDM;
    CurrentPrice price_;
    const ViewerContext context_;

    std::unique_ptr<TTZDV> TZDV;
    BackgroundTask updateCheck_;
};

}  // namespace zandor
