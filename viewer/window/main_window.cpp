#include "viewer/window/main_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include "common/folders.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/window_messages.h"
#include "viewer/art/icons.h"
#include "viewer/browse/browse_pane.h"
#include "viewer/drive/drive_pane.h"
#include "viewer/files/file_commands.h"
#include "viewer/mail/mail_pane.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_price.h"
#include "viewer/options/settings_dialog.h"
#include "viewer/order/service_order_link.h"
#include "viewer/price/price_commands.h"
#include "viewer/search/search_pane.h"
#include "viewer/window/design_side.h"
#include "viewer/window/file_menus.h"
#include "viewer/window/status_bar.h"

namespace zandor {
namespace {

constexpr QSize kStartingSize(1069, 657);
constexpr int kDesignSideWidth = 500;

}  // namespace

TTZDV::TTZDV(const ViewerContext& context, FormStorage& storage, FolderListing& listing,
             const QString& version, const StartProgress& say)
    : context_(context),
      FormMainStorage(storage),
      dialogs_(context, this, say),
      designSide_(new DesignSide(context, dialogs_, say)),
      browser_(newBrowsePane(listing, say)),
      search_(new SearchPane(context.design)),
      statusBar_(new MainStatusBar) {
    setObjectName("TZDV");
    setWindowTitle("Tarvo  Zandor Viewer");
    resize(kStartingSize);
    setWindowState(Qt::WindowMaximized);
    FormMainStorage.keepPlacement(*this);
    arrange(newBrowsingSide(version));
    addFileFeatures();

    auto* mail = new MailPane(context, *dialogs_.FormChMail);
    designSide_->sendTabs().addTab(mail, viewerIcon("mail"), "Email");
    connect(mail, &MailPane::statusChanged, statusBar_, &MainStatusBar::showMailStatus);

    const auto refreshCommand = guarded(this, [this] { refresh(); });
    connect(designSide_, &DesignSide::refreshWanted, this, refreshCommand);
    connect(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this, refreshCommand);
}

BrowsePane* TTZDV::newBrowsePane(FolderListing& listing, const StartProgress& say) {
    // The pane docks the folder window's tree beside the thumbnails when the user keeps it there.
    const bool docking = context_.config.isOn(switches::FMiniatura);
    if (docking)
        say("Configurando Miniatura Explorer");
    auto* pane =
        new BrowsePane(context_, listing, FormMainStorage, *dialogs_.FFolder, *dialogs_.FormMSGGMoniatura);
    if (docking)
        say("Configurando Miniatura Explorer.");
    return pane;
}

QWidget* TTZDV::newBrowsingSide(const QString& version) {
    auto* side = named<QWidget>("PanelLeft");
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins({});
    column->addWidget(browser_, 1);
    column->addWidget(newBottomStrip(version));
    return side;
}

QWidget* TTZDV::newBottomStrip(const QString& version) {
    QAction* settings = newAction(this, "Configuraes1", "Configurações", "settings");
    connect(settings, &QAction::triggered, this, guarded(this, [this] { editSettings(); }));
    QToolButton* settingsButton = iconButton("aConfig", "settings", "Configurações");
    connect(settingsButton, &QToolButton::clicked, settings, &QAction::trigger);

    auto* company = named<QLabel>("Image1");
    company->setPixmap(viewerIcon("company").pixmap({110, 28}, devicePixelRatio()));

    auto* strip = new QWidget;
    strip->setContextMenuPolicy(Qt::ActionsContextMenu);
    strip->addAction(settings);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins({});
    row->addWidget(company);
    row->addWidget(new QLabel("Build"));
    row->addWidget(named<QLabel>("Label_Build", version));
    row->addWidget(settingsButton);
    row->addStretch();
    row->addWidget(newMachineBox(context_.price, FormMainStorage));
    return strip;
}

void TTZDV::arrange(QWidget* browsingSide) {
    auto* sides = new QSplitter;
    sides->setChildrenCollapsible(false);
    sides->addWidget(browsingSide);
    sides->addWidget(designSide_);
    sides->setStretchFactor(0, 1);
    sides->setSizes({kStartingSize.width() - kDesignSideWidth, kDesignSideWidth});
    FormMainStorage.keepWidth(*designSide_, *sides);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 3);
    column->setSpacing(4);
    column->addWidget(sides, 1);
    column->addWidget(statusBar_);
}

void TTZDV::addFileFeatures() {
    browser_->addSearchTab(search_);
    auto* files = new FileCommands(context_, *dialogs_.FormMSGCopy, this);
    fillFileMenu(browser_->fileMenu(), *files, *designSide_, context_.design);
    fillSearchMenu(*search_, *files, context_.design);
    connect(&designSide_->drive(), &DrivePane::sendEnded, browser_, &BrowsePane::focusSelection);
    connect(search_, &SearchPane::shownChanged, &designSide_->drive(), &DrivePane::setSearchShown);
}

void TTZDV::restorePlacement(const StartProgress& say) {
    // The stored values are taken only now that every pane has named those that it keeps.
    say("Exibição dos elementos da tela");
    say("Restourando parâmentros ");
    FormMainStorage.restore();
    if (context_.config.isFirstStart())
        setWindowState(Qt::WindowMaximized);
    say("Exibição dos elementos da tela.");
}

void TTZDV::begin(const Path& design) {
    browser_->begin(design);
}

void TTZDV::receive(const platform::WindowMessage& message) {
    if (message.id == platform::WindowMessage::WM_SETFOCUS) {
        show();
        raise();
        activateWindow();
    } else {
        designSide_->orderLink().receive(message);
    }
}

void TTZDV::closeEvent(QCloseEvent* /*event*/) {
    FormMainStorage.save();
    search_->saveForm();
}

void TTZDV::refresh() {
    context_.price.readTablesAgain();
    context_.design.RefreshDesignPanel();
}

void TTZDV::editSettings() {
    if (dialogs_.fConfigFileOpen->Execute())
        refresh();
}

}  // namespace zandor
