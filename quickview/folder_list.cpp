#include "quickview/folder_list.h"

#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"
#include "platform/folder_list.h"

namespace zandor {

QStringList ListFolderFiles(const Path& folder, std::string_view masks) {
    std::vector<Path> entries = platform::entriesMatching(folder, masks);
    platform::sortByName(entries);
    QStringList names;
    for (const Path& entry : entries)
        names += toText(entry.filename());
    return names;
}

}  // namespace zandor
