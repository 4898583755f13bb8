#include "platform/network.h"
#include "setupsupport/exports.h"

bool SetCheckConexao() noexcept {
    return zandor::platform::IsInternetConnected();
}
