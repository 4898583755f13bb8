#include "common/net/maker_server.h"

#include "platform/ini_file.h"

namespace zandor {
namespace {

std::string address(const char* scheme, const std::string& host, const char* path) {
    return host.empty() ? std::string() : scheme + ("://" + host) + path;
}

}  // namespace

MakerServer MakerServer::fromInstallation() {
    return {platform::installationSettings().text("server", "host"), ConnectionSettings::fromInstallation()};
}

std::string MakerServer::VersionIniUrl() const {
    return address("https", host, "/pub/Update/ZandorViewer/Version/Version.ini");
}

std::string MakerServer::SetupUrl() const {
    return address("https", host, "/download.php?download_file=Setup_TZVR.exe");
}

std::string MakerServer::downloadPageUrl() const {
    return address("https", host, "/download.php?download_file=Update_WQM.exe");
}

std::string MakerServer::logoStateUrl() const {
    return address("http", host, "/Zandor/upload/LogoUser.php");
}

std::string MakerServer::logoUploadUrl() const {
    return address("http", host, "/Zandor/upload/Logo.php");
}

}  // namespace zandor
