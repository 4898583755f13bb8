#include "viewer/model/design_files.h"

#include "platform/desktop/regional.h"
#include "platform/folder_list.h"

namespace zandor {

std::vector<Path> listDesigns(const Path& folder, const QString& filter) {
    try {
        std::vector<Path> designs = platform::entriesMatching(folder, filter.toStdString());
        platform::sortByName(designs);
        return designs;
    } catch (const FileError&) {
        return {};
    }
}

}  // namespace zandor
