#pragma once

#include <QObject>

#include "viewer/model/context.h"

class QAction;
class QWidget;

namespace zandor {

struct DesignSheet;

/// Makes the quotes. It shows nothing itself, and looks for printers only when a quote is asked for.
class TFormMail : public QObject {
public:
    TFormMail(const ViewerContext& context, QWidget* mainWindow);

    /// "Imprimir": asks for the customer's name and shows the current design's quote. On the way the
    /// picture goes to the clipboard.
    QAction* newPrintCommand();

private:
    void quoteCurrentDesign();
    QString askCustomer() const;
    void ShowDesignQuote(DesignSheet tEmb1) const;

    const ViewerContext& context_;
    QWidget* mainWindow_;
};

}  // namespace zandor
