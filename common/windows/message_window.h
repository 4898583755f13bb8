#pragma once

#include "common/windows/notice_window.h"

namespace zandor {

/// The message and progress bar of a long operation. A new value is painted at once, so it shows while the
/// caller keeps the UI thread busy.
class TFormMSG : public ProgressNotice {
    Q_OBJECT

public:
    explicit TFormMSG(QWidget* mainWindow = nullptr);

    QString MSG() const;
    void SetMSG(const QString& message);

    /// The bar's position, from 0 to 100.
    int PB() const;
    void SetPB(int position);
};

}  // namespace zandor
