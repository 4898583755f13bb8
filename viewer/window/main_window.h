#pragma once

#include <QWidget>

#include "stitchdisc/com/emb_convert.h"
#include "viewer/shared/form_storage.h"
#include "viewer/window/dialogs.h"

namespace zandor {

namespace platform {
struct WindowMessage;
}

class BrowsePane;
class DesignSide;
class FolderListing;
class MainStatusBar;
class SearchPane;

/// The main window. It only composes: every feature lives in a pane or a command of its own.
class TTZDV : public QWidget {
    Q_OBJECT

public:
    /// `storage` and `listing` must outlive the window; the start makes them before it.
    TTZDV(const ViewerContext& context, FormStorage& storage, FolderListing& listing, const QString& version,
          const StartProgress& say);

    /// Puts the window and its controls back as the last run left them.
    void restorePlacement(const StartProgress& say);

    /// The last step of the start, once the window shows: opens `design` and its folder, or the
    /// folder of the last run when `design` is empty.
    void begin(const Path& design);

    /// A message from a second start or from the service-order program.
    void receive(const platform::WindowMessage& message);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BrowsePane* newBrowsePane(FolderListing& listing, const StartProgress& say);
    QWidget* newBrowsingSide(const QString& version);
    QWidget* newBottomStrip(const QString& version);
    void arrange(QWidget* browsingSide);
    void addFileFeatures();
    void refresh();
    void editSettings();

    const ViewerContext& context_;
    FormStorage& FormMainStorage;
    TEmbConvert EmbConvert;  ///< no command of the viewer converts, so it stays unconnected
    ViewerDialogs dialogs_;
    // The design side first: its panels take the display switches that the start tells of before
    // the folder tree is docked.
    DesignSide* designSide_;
    BrowsePane* browser_;
    SearchPane* search_;
    MainStatusBar* statusBar_;
};

}  // namespace zandor
