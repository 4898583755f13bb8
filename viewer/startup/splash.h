#pragma once

#include <QWidget>

class QLabel;

namespace zandor {

/// Tells how far the start has come.
class TFormSplash : public QWidget {
    Q_OBJECT

public:
    /// Shows itself at once.
    explicit TFormSplash(const QString& version);

    /// Painted before it returns, since the start does not reach the event loop.
    void say(const QString& step);

signals:
    void messageChanged(const QString& step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* LabelMsg;
    QPixmap picture_;
};

}  // namespace zandor
