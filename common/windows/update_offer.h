#pragma once

#include "common/folders.h"
#include "common/net/maker_server.h"

class QWidget;

namespace zandor {

/// The asking half of the update offer, for when isUpdateAvailable() has said yes. If the user accepts,
/// it starts updateprobe, or else the browser on the download page, and answers true.
bool OfferUpdate(QWidget* owner, const Common& folders, const MakerServer& server);

}  // namespace zandor
