#pragma once

#include <QTimer>

#include "common/windows/notice_window.h"

namespace zandor {

/// Counts the designs of a folder that is slow to read. Most folders are done before it would show.
class TFormMSGGMoniatura : public ProgressNotice {
    Q_OBJECT

public:
    explicit TFormMSGGMoniatura(QWidget* mainWindow);

    void begin();
    void showProgress(int done, int count);
    void end();

private:
    QTimer patience_;
};

}  // namespace zandor
