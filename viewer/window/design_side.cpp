#include "viewer/window/design_side.h"

#include <QBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include "common/windows/widgets.h"
#include "viewer/art/icons.h"
#include "viewer/colours/colour_buttons.h"
#include "viewer/colours/colour_strip.h"
#include "viewer/colours/colour_table_window.h"
#include "viewer/colours/ground_choosers.h"
#include "viewer/colours/parts_panel.h"
#include "viewer/drive/drive_pane.h"
#include "viewer/files/rename_box.h"
#include "viewer/mail/mail_pane.h"
#include "viewer/model/current_design.h"
#include "viewer/order/service_order_link.h"
#include "viewer/panel/design_preview.h"
#include "viewer/panel/facts_row.h"
#include "viewer/picture/picture_commands.h"
#include "viewer/price/price_commands.h"
#include "viewer/price/price_row.h"
#include "viewer/quote/quote_command.h"
#include "viewer/shared/file_operations.h"
#include "viewer/statistics/statistics_window.h"
#include "viewer/threads/thread_names_command.h"
#include "viewer/window/dialogs.h"

namespace zandor {
namespace {

constexpr int kLeastWidth = 340;
constexpr int kSendPanelHeight = 188;

}  // namespace

DesignSide::DesignSide(const ViewerContext& context, const ViewerDialogs& dialogs, const StartProgress& say)
    : context_(context),
      dialogs_(dialogs),
      Lirse(new DesignPreview(context, *dialogs.fV)),
      btnEnviarOS(new ServiceOrderLink(context)),
      TabEquipamento(new DrivePane(context, *dialogs.FormMSGCopy)),
      PageControlEnviar(named<QTabWidget>("PageControlEnviar")) {
    setObjectName("PanelView");
    QAction* threadNames = newThreadNamesCommand(context.design, *dialogs.fDefinirCores);
    addDesignMenu(threadNames);
    connect(Lirse, &DesignPreview::doubleClicked, this,
            [this] { openInEditor(context_.design.FileName(), context_.config); });

    auto* facts = new FactsRow(context);
    connect(facts, &FactsRow::clicked, dialogs.FormColorView, &TFormColorView::showModally);

    // Each panel shows or hides by its switch as it is made. A first start shows them all, as the
    // settings were just written so, and has nothing stored to tell of.
    const bool stored = !context.config.isFirstStart();
    if (stored)
        say("Exibição de informções dos bordados");
    auto* parts = new PartsPanel(context);
    auto* strip = new ColourStrip(context);
    if (stored)
        say("Exibição de informções dos bordados.");
    auto* buttons = new ColourButtons(context, *dialogs.FormParte, *dialogs.FormParteRGB);

    auto* column = new QVBoxLayout(new QWidget);
    column->setContentsMargins({});
    column->setSpacing(4);
    column->addWidget(Lirse, 1);
    column->addLayout(newToolRow());
    column->addWidget(strip);
    column->addWidget(buttons);
    column->addWidget(facts);
    column->addWidget(newPriceRow(threadNames));

    auto* withParts = new QSplitter;
    withParts->setChildrenCollapsible(false);
    withParts->addWidget(column->parentWidget());
    withParts->addWidget(parts);
    withParts->setStretchFactor(0, 1);

    PageControlEnviar->addTab(TabEquipamento, viewerIcon("drive"), "Dispositivo");
    PageControlEnviar->setFixedHeight(kSendPanelHeight);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->addStrut(kLeastWidth);
    whole->addWidget(withParts, 1);
    whole->addWidget(PageControlEnviar);
}

QLayout* DesignSide::newToolRow() {
    QToolButton* statistics = iconButton("SpeedButton2", "statistics", "Estatística");
    connect(statistics, &QToolButton::clicked, this, [this] { bringUp(*dialogs_.FormEstatistica); });
    statistics->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(new RenameBox(context_.design), 1);
    row->addWidget(Lirse->viewButtons());
    row->addWidget(statistics);
    return row;
}

QWidget* DesignSide::newPriceRow(QAction* threadNames) {
    auto* defineColours = named<QToolButton>("btnDefenirCorLinha");
    defineColours->setDefaultAction(threadNames);
    defineColours->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* prices = new PriceRow(context_);
    prices->addButton(btnEnviarOS);
    prices->addButton(defineColours);
    return prices;
}

void DesignSide::addDesignMenu(QAction* threadNames) {
    QAction* refresh = newAction(this, "Atualizar1", "Atualizar", "refresh");
    connect(refresh, &QAction::triggered, this, &DesignSide::refreshWanted);

    auto* menu = named<QMenu>("pmDesign", this);
    menu->addAction(refresh);
    menu->addAction(newDefinePriceCommand(context_, *dialogs_.fDefinirPreco));
    menu->addAction(threadNames);
    menu->addAction(newBaseColourCommand(*dialogs_.FormCaixaCorRGB,
                                         std::bind_front(&DesignPreview::setBaseColour, Lirse)));
    menu->addAction(newSavePictureCommand(context_, this));
    menu->addAction(newCopyPictureCommand(context_, this));
    menu->addAction(dialogs_.FormMail->newPrintCommand());
    menu->addAction(newHiddenMailItem(this));
    menu->addAction(
        newBackColourCommand(*dialogs_.fColorBack, std::bind_front(&DesignPreview::setBackColour, Lirse)));
    Lirse->setMenu(*menu);
}

}  // namespace zandor
