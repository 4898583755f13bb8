#include "common/windows/message_window.h"

#include <algorithm>

#include <QProgressBar>

#include "common/controls/panels.h"

namespace zandor {

TFormMSG::TFormMSG(QWidget* mainWindow) : ProgressNotice(mainWindow, {}) {
    setObjectName("FormMSG");
    progressBar().setValue(0);
}

QString TFormMSG::MSG() const {
    return panel().Caption();
}

void TFormMSG::SetMSG(const QString& message) {
    if (message == MSG())
        return;
    panel().SetCaption(message);
    repaint();
}

int TFormMSG::PB() const {
    return progressBar().value();
}

void TFormMSG::SetPB(int position) {
    position = std::clamp(position, progressBar().minimum(), progressBar().maximum());
    if (position == PB())
        return;
    progressBar().setValue(position);
    repaint();
}

}  // namespace zandor
