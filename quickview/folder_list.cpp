#include "quickview/folder_list.h"

#include "platform/desktop/qt_text.h"
#include "platform/folder_list.h"

namespace zandor {

QStringList ListFolderFiles(const Path& folder, std::string_view masks) {
    QStringList names;
    for (const Path& entry : platform::entriesMatching(folder, masks))
        names += toText(entry.filename());
    names.sort(Qt::CaseInsensitive);
    return names;
}

}  // namespace zandor
