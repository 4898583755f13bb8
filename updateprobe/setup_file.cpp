#include "updateprobe/setup_file.h"

#include "platform/desktop/shell.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace zandor {

namespace fs = std::filesystem;

Path downloadSetup(const HttpRequest& request) {
    Path SetupFile = platform::GetTempFolder() / "Setup_TZVR.exe";
    platform::removeFile(SetupFile);
    httpDownload(request, SetupFile);
    return SetupFile;
}

// Never through the desktop's opener, which would show an error page that came with a success status.
void startSetup(const Path& SetupFile) {
    std::error_code refused;
    fs::permissions(SetupFile, fs::perms::owner_all, refused);
    if (refused)
        throw FileError(SetupFile, static_cast<std::errc>(refused.value()));
    if (platform::startProgram(SetupFile, {}))
        return;
    platform::removeFile(SetupFile);
    throw std::runtime_error("O arquivo recebido do servidor não pôde ser executado.");
}

}  // namespace zandor
