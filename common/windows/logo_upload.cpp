#include "common/windows/logo_upload.h"

namespace zandor {

TLogoUpload::TLogoUpload(MakerServer server, Account account, Path logo, QObject* parent)
    : QObject(parent), server_(std::move(server)), account_(std::move(account)), logo_(std::move(logo)) {}

void TLogoUpload::start() {
    emit AddStatusLine({});
    emit AddStatusLine("Enviado logo para o Servidor para o ID: " + QString::number(account_.number) +
                       " Logon: " + account_.login);
    task_.start([this](const std::stop_token& stop) { return Execute(stop); },
                [this](const auto& answer) {
                    deleteLater();
                    try {
                        report(answer.get());
                    } catch (const std::exception&) {
                        // A failed upload has no last line, and its button stays ready for another try.
                    }
                });
}

int TLogoUpload::Execute(const std::stop_token& stop) const {
    return requestLogoUpload({server_.logoUploadUrl(), server_.connection, stop}, account_, logo_);
}

void TLogoUpload::report(int answer) {
    if (answer == kLogoUploaded)
        emit MarkUploadDone();
    emit answered(uploadVerdict(answer));
}

}  // namespace zandor
