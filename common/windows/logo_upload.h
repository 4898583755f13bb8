#pragma once

#include "common/net/background_task.h"
#include "common/net/maker_server.h"
#include "common/windows/logo_requests.h"

namespace zandor {

/// One upload of the fitted logo, on a thread of its own. Its signals come on the UI thread. It deletes
/// itself when it is done, and stops when its parent goes first.
class TLogoUpload : public QObject {
    Q_OBJECT

public:
    TLogoUpload(MakerServer server, Account account, Path logo, QObject* parent);

    void start();

signals:
    void AddStatusLine(const QString& Andamento);
    void MarkUploadDone();
    void answered(const zandor::LogoVerdict& verdict);

private:
    int Execute(const std::stop_token& stop) const;
    void report(int answer);

    const MakerServer server_;
    const Account account_;
    const Path logo_;
    BackgroundTask task_;
};

}  // namespace zandor
