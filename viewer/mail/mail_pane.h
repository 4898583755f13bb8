#pragma once

#include <QWidget>

#include "viewer/mail/mail_thread.h"
#include "viewer/model/context.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zandor {

class TFormChMail;

/// The tab "Email": sends the current design to a customer. Its one button also cancels the send.
class MailPane : public QWidget {
    Q_OBJECT

public:
    MailPane(const ViewerContext& context, TFormChMail& itemsDialog);

signals:
    /// How the send is doing, for the status bar.
    void statusChanged(const QString& text);

private:
    void arrange();
    void sendOrCancel();
    MailOrder newOrder(const MailItems& items) const;

    void ShowWork(int sent, int total);
    void ShowSent();
    void ShowSendError(const QString& ErrorText);
    void showOutcome(const QString& text);

    const ViewerContext& context_;
    TFormChMail& itemsDialog_;
    QLineEdit* ledFrom;  ///< the recipients
    QLineEdit* ledSubject;
    QPlainTextEdit* Body;
    QPushButton* btnEnviarEmailSSL;
    QProgressBar* BarraProgresso;
    TEnviaEmailEmb MailThread;
};

/// The design menu's "Enviar email", which stays hidden: sending starts from the tab.
QAction* newHiddenMailItem(QObject* owner);

}  // namespace zandor
