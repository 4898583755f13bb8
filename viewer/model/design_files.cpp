#include "viewer/model/design_files.h"

#include <algorithm>

#include <QCollator>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"
#include "platform/folder_list.h"

namespace zandor {

void sortByName(std::vector<Path>& paths) {
    QCollator collator(platform::regionalLocale());
    collator.setNumericMode(true);

    // The stem decides, so that "rosa.dst" comes before "rosa 2.dst".
    std::vector<std::pair<QCollatorSortKey, Path>> keyed;
    keyed.reserve(paths.size());
    for (Path& path : paths) {
        QCollatorSortKey key = collator.sortKey(toText(path.stem()));
        keyed.emplace_back(std::move(key), std::move(path));
    }
    std::ranges::sort(keyed, [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    std::ranges::transform(keyed, paths.begin(), [](auto& entry) { return std::move(entry.second); });
}

std::vector<Path> listDesigns(const Path& folder, const QString& filter) {
    try {
        std::vector<Path> designs = platform::entriesMatching(folder, filter.toStdString());
        sortByName(designs);
        return designs;
    } catch (const FileError&) {
        return {};
    }
}

}  // namespace zandor
