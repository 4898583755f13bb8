#pragma once

#include "common/windows/notice_window.h"

class QTimer;

namespace zandor {

struct ViewerContext;
class CurrentFolder;

/// Shows when a drive comes or goes, and keeps folders from being opened until things have settled.
class TfAtualizaMidia : public NoticeWindow {
public:
    TfAtualizaMidia(const ViewerContext& context, QWidget* mainWindow);

private:
    void beginWait();
    void tick();

    CurrentFolder& folder_;
    QTimer* TimerAtualizarMidia;
    int ticks_ = 0;
};

}  // namespace zandor
