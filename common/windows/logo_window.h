#pragma once

#include <QDialog>

#include "common/net/background_task.h"
#include "common/windows/start_progress.h"
#include "platform/files.h"

class QLabel;
class QPlainTextEdit;

namespace zandor {

struct LogoVerdict;
class TFormMSG;

/// Asks the maker's server for the state of the shop's logo each time it is shown, and lets the user
/// send a new one. Server and account are those of "installation.ini" at the time of each request.
class TFLogoUpload : public QDialog {
    Q_OBJECT

public:
    /// `say` hears of the message window that this one makes for itself.
    explicit TFLogoUpload(QWidget* parent = nullptr, const StartProgress& say = {});

    /// 0 until an upload succeeds, then 1.
    int ResultLogoUpload() const { return FResultLogoUpload; }
    void SetResultLogoUpload(int result);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void layOut();

    void CheckLogoStatus();
    void showLogoStatus(const std::shared_future<int>& result);
    void btnAbrirClick();
    bool LoadAndFitLogo();
    void btnUploadClick();

    void apply(const LogoVerdict& verdict);
    void addLine(const QString& line);

    QLabel* Image1;
    QPushButton* btnAbrir;
    QPushButton* btnUpload;
    QPlainTextEdit* StatusMemo;
    TFormMSG* FormMSG;
    QWidget* commands_;  ///< holds both buttons, so that they can wait and yet keep their own states

    int FResultLogoUpload = 0;
    Path fittedLogo_;
    QStringList lines_;
    BackgroundTask stateRequest_;
};

}  // namespace zandor
