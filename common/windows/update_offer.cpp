#include "common/windows/update_offer.h"

#include "common/constants.h"
#include "common/net/elevated_start.h"
#include "common/windows/messages.h"

namespace zandor {

bool OfferUpdate(QWidget* owner, const Common& folders, const MakerServer& server) {
    const QString caption = "Nova atualização";
    const QString news = "Há uma nova atualização para o Tarvo Zandor Viewer";
    if (!askYesOrNo(owner, caption, news + UnitConst::kLineBreak + "Deseja baixar agora?"))
        return false;

    if (!RunElevated(folders.installed("updateprobe"), "open")) {
        platform::openWithDesktop(QUrl(QString::fromStdString(server.downloadPageUrl())));
        showInformation(owner, caption, "Antes de instalar a atualização feche o aplicativo!");
    }
    return true;
}

}  // namespace zandor
