#include "viewer/mail/mail_pane.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "common/constants.h"
#include "common/data/local_database.h"
#include "common/data/profile.h"
#include "common/data/scramble.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/side_files.h"
#include "viewer/art/icons.h"
#include "viewer/mail/items_dialog.h"
#include "viewer/model/current_design.h"
#include "viewer/model/surroundings.h"
#include "viewer/model/viewer_config.h"
#include "viewer/picture/design_picture.h"

namespace zandor {
namespace {

constexpr char kSendCaption[] = "Enviar email";
constexpr char kCancelCaption[] = "Cancelar envio do email";
constexpr char kCancelledCaption[] = "Enviar cancelado";

SmtpAccount accountOf(const TfbDM& fbDM, const Surroundings& surroundings) {
    const bool secure = fbDM.EmailConfEMAIL_SSL.integer() == 1;
    // The field "Porta" holds, with or without a login; left empty, each kind of server has its own.
    const int port = fbDM.EmailConfEMAIL_PORT.integer();
    return {.host = fbDM.EmailConfEMAIL_HOST.text(),
            .port = port > 0 ? port : (secure ? surroundings.secureMailPort : surroundings.plainMailPort),
            .secure = secure,
            .userName = fbDM.EmailConfEMAIL_USERNAME.text(),
            .password = DecodeText(fbDM.EmailConfEMAIL_PASSWORD.text()),
            .connection = {.extraTrust = platform::installationSettings().text("mail", "ca_file"),
                           .patience = surroundings.mailPatience}};
}

/// Gives the order the current design's figures and picture.
void PrepareMailImage(const ViewerContext& context, MailOrder& order) {
    order.text.tEmb1 = sheetOfCurrentDesign(context, kMailPictureBox, LengthUnit::Centimetres);
    order.MailTempFolder = platform::GetTempFolder();
    SavePictureAsJpeg(order.text.tEmb1.IMG, order.MailTempFolder / MailImageName);
}

/// A ".dst" file holds no colours, so its colour file goes along, and a note says which is which.
void attachDesign(const Path& design, MailOrder& order) {
    order.MailAttachments = {{design, shownPath(design.filename())}};
    if (platform::upperExtension(design) != ".DST")
        return;

    order.text.MailFilesNote = "Sobre os arquivos<br>.DST Arquivo de bordado.";
    if (const auto colours = platform::findSideFile(design, ".RGB")) {
        order.MailAttachments.push_back({*colours, shownPath(design.filename().replace_extension(".RGB"))});
        order.text.MailFilesNote += "<br>.RGB Arquivo de cores Zandor, contém as cores dos arquivo .DST.";
    }
}

}  // namespace

MailPane::MailPane(const ViewerContext& context, TFormChMail& itemsDialog)
    : context_(context),
      itemsDialog_(itemsDialog),
      ledFrom(named<QLineEdit>("ledFrom")),
      ledSubject(named<QLineEdit>("ledSubject")),
      Body(named<QPlainTextEdit>("Body")),
      btnEnviarEmailSSL(named<QPushButton>("btnEnviarEmailSSL", viewerIcon("mail"), kCancelCaption)),
      BarraProgresso(named<QProgressBar>("BarraProgresso", this)) {
    setObjectName("TabEmail");
    ledFrom->setPlaceholderText("endereços separados por vírgula");
    Body->setPlaceholderText("Mensagem");
    Body->setTabChangesFocus(true);
    BarraProgresso->hide();
    // As wide as for its longest caption, so that the edits keep still during a send.
    btnEnviarEmailSSL->setMinimumWidth(btnEnviarEmailSSL->sizeHint().width());
    btnEnviarEmailSSL->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    btnEnviarEmailSSL->setText(kSendCaption);
    enableWithDesign(*btnEnviarEmailSSL, context.design);
    arrange();

    connect(btnEnviarEmailSSL, &QPushButton::clicked, this, guarded(this, [this] { sendOrCancel(); }));
    connect(&MailThread, &TEnviaEmailEmb::stepBegun, this, &MailPane::statusChanged);
    connect(&MailThread, &TEnviaEmailEmb::progressed, this, &MailPane::ShowWork);
    connect(&MailThread, &TEnviaEmailEmb::sent, this, &MailPane::ShowSent);
    connect(&MailThread, &TEnviaEmailEmb::failed, this, &MailPane::ShowSendError);
    connect(&MailThread, &TEnviaEmailEmb::heldBack, this,
            [this] { showOutcome("Envio do e-mail cancelado."); });
}

void MailPane::arrange() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel("Para:"), 0, 0);
    grid->addWidget(ledFrom, 0, 1);
    grid->addWidget(new QLabel("Assunto:"), 1, 0);
    grid->addWidget(ledSubject, 1, 1);
    grid->addWidget(Body, 2, 0, 1, 3);
    grid->addWidget(btnEnviarEmailSSL, 0, 2, 2, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
}

void MailPane::sendOrCancel() {
    if (MailThread.running()) {
        MailThread.Terminate();
        btnEnviarEmailSSL->setText(kCancelledCaption);
        return;
    }
    const bool pricesShown = context_.config.isOn(switches::ExibirPreco);
    if (const auto items = itemsDialog_.askItemsFor(ledFrom->text(), pricesShown)) {
        MailThread.start(newOrder(*items));
        btnEnviarEmailSSL->setText(kCancelCaption);
    }
}

MailOrder MailPane::newOrder(const MailItems& items) const {
    // The sender may have been changed in pricesetup since the last send.
    TfbDM& fbDM = context_.fbDM;
    if (fbDM.EmailConf.isOpen())
        fbDM.EmailConf.refresh();
    else
        fbDM.EmailConf.open();

    MailOrder order{.account = accountOf(fbDM, context_.surroundings),
                    .from = fbDM.EmailConfEMAIL_FROM.text(),
                    .recipients = ledFrom->text(),
                    .subject = ledSubject->text(),
                    .text = {.message = Body->toPlainText().replace('\n', UnitConst::kLineBreak),
                             .items = items,
                             .MailSignature = signatureOf(context_.DME.Emitente_)}};
    PrepareMailImage(context_, order);
    if (items.designFile)
        attachDesign(context_.design.FileName(), order);
    return order;
}

void MailPane::ShowWork(int sent, int total) {
    BarraProgresso->setRange(0, total);
    BarraProgresso->setValue(sent);
}

void MailPane::ShowSent() {
    showOutcome("E-mail enviado com sucesso!");
}

void MailPane::ShowSendError(const QString& ErrorText) {
    showOutcome("Erro ao enviar e=mail! " + ErrorText);
}

void MailPane::showOutcome(const QString& text) {
    btnEnviarEmailSSL->setText(kSendCaption);
    emit statusChanged(text);
}

QAction* newHiddenMailItem(QObject* owner) {
    QAction* item = newAction(owner, "Enviaremail1", kSendCaption);
    item->setVisible(false);
    return item;
}

}  // namespace zandor
