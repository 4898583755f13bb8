#include "common/windows/notice_window.h"

#include <chrono>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "common/controls/panels.h"
#include "common/windows/widgets.h"

namespace zandor {
namespace {

constexpr int kFrameBand = 3;
constexpr QSize kProgressNoticeSize{331, 135};
constexpr QMargins kProgressMargins{24, 0, 24, 14};
constexpr int kProgressSpacing = 2;
constexpr int kBarHeight = 17;

// The notice of a minimised program is never exposed, and the work must not wait for it.
constexpr std::chrono::milliseconds kLongestWaitForScreen{250};

}  // namespace

NoticeWindow::NoticeWindow(QWidget* mainWindow, const QString& message, QSize size)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      panel_(named<TtsCPanel>("PMSG", this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(size);

    panel_->setGeometry(rect());
    panel_->SetBevelWidth(kFrameBand);
    panel_->SetBorderWidth(kFrameBand);
    panel_->SetBorderColor(palette().color(QPalette::Shadow));
    panel_->SetCaption(message);
}

void NoticeWindow::showNow() {
    show();
    raise();
    // Painting does nothing until the window system has said that the window is on the screen.
    const QDeadlineTimer deadline(kLongestWaitForScreen);
    while (isVisible() && !windowHandle()->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
        QThread::msleep(1);
    }
    repaint();
}

void NoticeWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        panel_->SetBorderColor(palette().color(QPalette::Shadow));
    QWidget::changeEvent(event);
}

void NoticeWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        centreOn(*this, parentWidget());
}

ProgressNotice::ProgressNotice(QWidget* mainWindow, const QString& message)
    : NoticeWindow(mainWindow, message, kProgressNoticeSize),
      countLabel_(named<QLabel>("LabelMSGCount")),
      progressBar_(named<QProgressBar>("ProgressBar")) {
    countLabel_->setTextFormat(Qt::PlainText);
    countLabel_->setAlignment(Qt::AlignCenter);
    countLabel_->setAutoFillBackground(true);
    progressBar_->setTextVisible(false);
    progressBar_->setFixedHeight(kBarHeight);

    auto* layout = new QVBoxLayout(&panel());
    layout->setContentsMargins(kProgressMargins);
    layout->setSpacing(kProgressSpacing);
    layout->addStretch();
    layout->addWidget(countLabel_);
    layout->addWidget(progressBar_);
}

void ProgressNotice::showEvent(QShowEvent* event) {
    NoticeWindow::showEvent(event);
    if (event->spontaneous())
        return;
    progressBar_->setValue(0);
    countLabel_->clear();
}

}  // namespace zandor
