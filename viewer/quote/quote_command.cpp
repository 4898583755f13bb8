#include "viewer/quote/quote_command.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>

#include "common/data/profile.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "viewer/art/icons.h"
#include "viewer/model/current_design.h"
#include "viewer/picture/design_picture.h"
#include "viewer/quote/quote_preview.h"

namespace zandor {

TFormMail::TFormMail(const ViewerContext& context, QWidget* mainWindow)
    : QObject(mainWindow), context_(context), mainWindow_(mainWindow) {
    setObjectName("FormMail");
}

QAction* TFormMail::newPrintCommand() {
    QAction* command = newAction(this, "Salvararquivoem1", "Imprimir", "print");
    enableWithDesign(*command, context_.design);
    connect(command, &QAction::triggered, this, guarded(mainWindow_, [this] { quoteCurrentDesign(); }));
    return command;
}

void TFormMail::quoteCurrentDesign() {
    // Picture and figures are taken together: another program can select a design while the box is open.
    DesignSheet tEmb1 = sheetOfCurrentDesign(context_, kPagePictureBox, LengthUnit::Millimetres);
    QGuiApplication::clipboard()->setImage(tEmb1.IMG);
    tEmb1.Cliente = sheetText(askCustomer(), DesignSheet::kClienteSize);
    ShowDesignQuote(std::move(tEmb1));
}

QString TFormMail::askCustomer() const {
    QInputDialog box(mainWindow_);
    setCaption(box, {});
    box.setLabelText("Digite o nome do cliente:");
    box.setInputMode(QInputDialog::TextInput);
    if (auto* name = box.findChild<QLineEdit*>())
        name->setMaxLength(DesignSheet::kClienteSize);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void TFormMail::ShowDesignQuote(DesignSheet tEmb1) const {
    QuotePreview({letterheadOf(context_.DME.Emitente_), std::move(tEmb1)}, mainWindow_).exec();
}

}  // namespace zandor
