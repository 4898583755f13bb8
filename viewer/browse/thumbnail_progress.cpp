#include "viewer/browse/thumbnail_progress.h"

#include <chrono>

#include <QLabel>
#include <QProgressBar>

namespace zandor {
namespace {

constexpr char kMessage[] = "Criando Miniaturas...";
constexpr std::chrono::milliseconds kPatience{400};

}  // namespace

TFormMSGGMoniatura::TFormMSGGMoniatura(QWidget* mainWindow) : ProgressNotice(mainWindow, kMessage) {
    setObjectName("FormMSGGMoniatura");
    patience_.setSingleShot(true);
    connect(&patience_, &QTimer::timeout, this, &QWidget::show);
}

void TFormMSGGMoniatura::begin() {
    hide();
    setWindowTitle("processando...");
    patience_.start(kPatience);
}

void TFormMSGGMoniatura::showProgress(int done, int count) {
    setWindowTitle(kMessage);
    countLabel().setText(QString("%1 / %2").arg(done).arg(count));
    progressBar().setRange(0, count);
    progressBar().setValue(done);
}

void TFormMSGGMoniatura::end() {
    patience_.stop();
    hide();
}

}  // namespace zandor
