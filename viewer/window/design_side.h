#pragma once

#include <QWidget>

#include "common/windows/start_progress.h"
#include "viewer/model/context.h"

class QTabWidget;

namespace zandor {

struct ViewerDialogs;
class DesignPreview;
class DrivePane;
class ServiceOrderLink;

/// The right-hand side of the main window: the current design, and the ways of sending it. It only
/// arranges and connects its panes.
class DesignSide : public QWidget {
    Q_OBJECT

public:
    /// `say` hears of the stored display switches as the panels take them.
    DesignSide(const ViewerContext& context, const ViewerDialogs& dialogs, const StartProgress& say);

    /// The panel at its foot, which takes a tab for each way of sending.
    QTabWidget& sendTabs() const { return *PageControlEnviar; }

    DrivePane& drive() const { return *TabEquipamento; }
    ServiceOrderLink& orderLink() const { return *btnEnviarOS; }

signals:
    /// By the design menu's "Atualizar".
    void refreshWanted();

private:
    QLayout* newToolRow();
    QWidget* newPriceRow(QAction* threadNames);
    void addDesignMenu(QAction* threadNames);

    const ViewerContext& context_;
    const ViewerDialogs& dialogs_;
    DesignPreview* Lirse;
    ServiceOrderLink* btnEnviarOS;
    DrivePane* TabEquipamento;
    QTabWidget* PageControlEnviar;
};

}  // namespace zandor
