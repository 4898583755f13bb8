#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace zandor {

class TtsCPanel;

/// A borderless window in the middle of the main window that tells of work under way. It is filled by one
/// panel, "PMSG", whose caption is the message. It is not modal and never takes the focus; closing hides it.
class NoticeWindow : public QWidget {
    Q_OBJECT

public:
    NoticeWindow(QWidget* mainWindow, const QString& message, QSize size = {331, 80});

    /// Shows the window and has it painted before the caller goes on to keep the UI thread busy. The user's
    /// input waits meanwhile, but timers and queued calls may run.
    void showNow();

    /// The panel has no layout, so that a notice can give it one.
    TtsCPanel& panel() const { return *panel_; }

protected:
    void showEvent(QShowEvent* event) override;
    /// The border follows the look that the user chooses.
    void changeEvent(QEvent* event) override;

private:
    TtsCPanel* panel_;
};

/// A notice with a counting line, "LabelMSGCount", and a bar, "ProgressBar", under its message. Each showing
/// clears both.
class ProgressNotice : public NoticeWindow {
    Q_OBJECT

public:
    ProgressNotice(QWidget* mainWindow, const QString& message);

    QLabel& countLabel() const { return *countLabel_; }
    QProgressBar& progressBar() const { return *progressBar_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* countLabel_;
    QProgressBar* progressBar_;
};

}  // namespace zandor
