#include "common/net/update_check.h"

#include <algorithm>
#include <iterator>

#include "common/net/http.h"

namespace zandor {
namespace {

std::string twoDigitsAPart(std::string_view version) {
    std::string digits;
    while (!version.empty()) {
        const std::size_t end = std::min(version.find('.'), version.size());
        const std::string part = DigitsOnly(version.substr(0, end));
        digits += part.size() == 1 ? '0' + part : part;
        version.remove_prefix(std::min(end + 1, version.size()));
    }
    return digits;
}

}  // namespace

std::string DigitsOnly(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

bool isNewerVersion(std::string_view published, std::string_view installed) {
    return DigitsOnly(published) > twoDigitsAPart(installed);
}

bool isUpdateAvailable(const MakerServer& server, std::string_view installed, const std::stop_token& stop,
                       const platform::OnlineTest& online) {
    const HttpRequest request{server.VersionIniUrl(), server.connection, stop};
    return online() && CheckUrl(request) && isNewerVersion(httpGet(request), installed);
}

}  // namespace zandor
