#pragma once

#include <QObject>

#include "common/net/background_task.h"
#include "viewer/mail/mail_html.h"
#include "viewer/mail/smtp.h"

namespace zandor {

/// All that a send needs, copied beforehand: the thread reads no window and no data set.
struct MailOrder {
    SmtpAccount account;
    QString from;
    QString recipients;
    QString subject;
    MailText text;
    Path MailTempFolder;  ///< holds the picture, as MailImageName
    std::vector<Attachment> MailAttachments;
};

/// Sends one e-mail at a time on a thread of its own. Its signals come on the UI thread, and the last of
/// a send is one of the three outcomes. When the object goes, a send under way is broken off.
class TEnviaEmailEmb : public QObject {
    Q_OBJECT

public:
    void start(MailOrder order);

    /// Holds the message back, unless the server has all of it already.
    void Terminate() { holdBack_.request_stop(); }

    bool running() const { return task_.running(); }

signals:
    void stepBegun(const QString& StatusText);
    void progressed(int sent, int total);

    void sent();
    void heldBack();
    void failed(const QString& ErrorText);

private:
    SendOutcome Execute(const MailOrder& order, const std::stop_token& holdBack,
                        const std::stop_token& abandon);
    void ShowStatus(const QString& StatusText);
    void report(const std::shared_future<SendOutcome>& outcome);

    std::stop_source holdBack_;
    BackgroundTask task_;
};

}  // namespace zandor
