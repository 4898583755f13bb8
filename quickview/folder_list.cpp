#include "quickview/folder_list.h"

#include "platform/desktop/qt_text.h"
#include "platform/text.h"

namespace zandor {

QStringList ListFolderFiles(const Path& folder, std::string_view masks) {
    const std::string upperMasks = platform::upperCase(masks);
    QStringList names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = platform::upperExtension(entry.path());
        if (!extension.empty() && upperMasks.find(extension) != std::string::npos)
            names += toText(entry.path().filename());
    }
    if (error)
        throw FileError(folder, static_cast<std::errc>(error.value()));
    names.sort(Qt::CaseInsensitive);
    return names;
}

}  // namespace zandor
