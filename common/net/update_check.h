#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "common/net/maker_server.h"
#include "platform/network.h"

namespace zandor {

std::string DigitsOnly(std::string_view text);

/// Whether the text of the server's version file, which has two digits a part, names a later version
/// than `installed`, which may have one or two: "1.9.1.0" or "01.09.01.00".
bool isNewerVersion(std::string_view published, std::string_view installed);

/// The network half of the update offer, fit for a worker thread: true when the computer is online,
/// the version file's address answers and the file names a later version. Throws NetworkError when
/// the address answers but the file cannot be fetched.
bool isUpdateAvailable(const MakerServer& server, std::string_view installed,
                       const std::stop_token& stop = {},
                       const platform::OnlineTest& online = platform::IsInternetConnected);

}  // namespace zandor
