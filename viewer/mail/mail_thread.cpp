#include "viewer/mail/mail_thread.h"

#include "platform/host.h"

namespace zandor {

void TEnviaEmailEmb::start(MailOrder order) {
    holdBack_ = {};
    task_.start([this, order = std::move(order), holdBack = holdBack_.get_token()](
                    const std::stop_token& abandon) { return Execute(order, holdBack, abandon); },
                [this](const std::shared_future<SendOutcome>& outcome) { report(outcome); });
}

SendOutcome TEnviaEmailEmb::Execute(const MailOrder& order, const std::stop_token& holdBack,
                                    const std::stop_token& abandon) {
    platform::nameThisThread("EnviaEmail");
    ShowStatus("Enviando e-mail....");

    ShowStatus("Criando imagem do bordado");
    const Attachment picture{order.MailTempFolder / MailImageName, MailImageName};

    ShowStatus("Montado coropo do email");
    const Letter letter{order.from,           order.recipients, order.subject,
                        htmlBody(order.text), picture,          order.MailAttachments};

    ShowStatus("Enviando email...");
    const auto progress = [this](std::int64_t done, std::int64_t total) {
        task_.post([this, done, total] { emit progressed(static_cast<int>(done), static_cast<int>(total)); });
    };
    return sendLetter(order.account, letter, {holdBack, abandon, progress});
}

void TEnviaEmailEmb::ShowStatus(const QString& StatusText) {
    task_.post([this, StatusText] { emit stepBegun(StatusText); });
}

void TEnviaEmailEmb::report(const std::shared_future<SendOutcome>& outcome) {
    try {
        if (outcome.get() == SendOutcome::Sent)
            emit sent();
        else
            emit heldBack();
    } catch (const std::exception& error) {
        emit failed(QString::fromUtf8(error.what()));
    }
}

}  // namespace zandor
