#pragma once

#include <optional>

#include <QWidget>

#include "common/folders.h"
#include "common/net/background_task.h"
#include "common/net/maker_server.h"
#include "platform/network.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zandor {

/// Shows the installed version beside the server's, and downloads and starts the setup. Its requests
/// run on other threads, so it stays alive through them.
class TFupdateprobe : public QWidget {
    Q_OBJECT

public:
    TFupdateprobe(Common folders, MakerServer server,
                  platform::OnlineTest online = platform::IsInternetConnected);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* newVersionBox();
    void layOut();

    void FormActivate();
    void CheckServerVersion(const std::string& Installed);
    void btnDownloadClick();
    void finishDownload(const std::optional<Path>& SetupFile);
    void showProgress(std::int64_t received, std::int64_t expected);
    void showDownloading(bool running);

    /// Runs `step`, and shows what it throws.
    void attempt(const std::function<void()>& step);

    // For the worker threads.
    bool setupAnswers(const std::stop_token& stop) const;
    std::optional<Path> download(const std::stop_token& stop);

    const Common folders_;
    const MakerServer server_;
    const platform::OnlineTest online_;

    QLabel* BuidInstalada;
    QLabel* BuildAtual;
    QLabel* msgConsultando;
    QLabel* Label1;
    QProgressBar* pbFile;
    QPushButton* btnDownload;
    QPushButton* btnExit;

    bool versionsKnown_ = false;
    bool askedOnce_ = false;
    bool awayAtOwnBox_ = false;
    BackgroundTask versionCheck_;
    BackgroundTask download_;
};

}  // namespace zandor
