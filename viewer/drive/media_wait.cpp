#include "viewer/drive/media_wait.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTimer>

#include "common/controls/panels.h"
#include "common/windows/widgets.h"
#include "viewer/model/context.h"
#include "viewer/model/current_folder.h"
#include "viewer/model/surroundings.h"

namespace zandor {
namespace {

constexpr std::chrono::seconds kTick{1};
constexpr int kTicksToWait = 11;

}  // namespace

TfAtualizaMidia::TfAtualizaMidia(const ViewerContext& context, QWidget* mainWindow)
    : NoticeWindow(mainWindow, {}),
      folder_(context.folder),
      TimerAtualizarMidia(named<QTimer>("TimerAtualizarMidia", this)) {
    setObjectName("fAtualizaMidia");
    auto* text = new QLabel("<b>Atualizando Mídia</b><br>Aguarde por favor");
    text->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(&panel()))->addWidget(text);

    TimerAtualizarMidia->setInterval(kTick);
    connect(TimerAtualizarMidia, &QTimer::timeout, this, &TfAtualizaMidia::tick);
    connect(context.surroundings.mountTable.get(), &platform::MountTable::changed, this,
            &TfAtualizaMidia::beginWait);
}

void TfAtualizaMidia::beginWait() {
    folder_.SetFolderOpenAllowed(false);
    ticks_ = 0;
    TimerAtualizarMidia->start();
    show();
}

void TfAtualizaMidia::tick() {
    if (++ticks_ < kTicksToWait)
        return;
    TimerAtualizarMidia->stop();
    close();
    folder_.SetFolderOpenAllowed(true);
}

}  // namespace zandor
