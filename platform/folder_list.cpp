#include "platform/folder_list.h"

#include "platform/text.h"

namespace zandor::platform {
namespace {

using Entry = std::filesystem::directory_entry;

template <class Test>
std::vector<Path> entriesPassing(const Path& folder, std::error_code& error, Test passes) {
    std::vector<Path> paths;
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end(entry);
         entry.increment(error)) {
        if (passes(*entry))
            paths.push_back(entry->path());
    }
    return paths;
}

}  // namespace

std::vector<Path> entriesMatching(const Path& folder, std::string_view masks) {
    std::error_code error;
    auto paths = entriesPassing(folder, error, [upperMasks = upperCase(masks)](const Entry& entry) {
        const std::string extension = upperExtension(entry.path());
        return !extension.empty() && upperMasks.find(extension) != std::string::npos;
    });
    if (error)
        throw FileError(folder, static_cast<std::errc>(error.value()));
    return paths;
}

std::vector<Path> subfoldersOf(const Path& folder) {
    std::error_code error;
    return entriesPassing(folder, error, [](const Entry& entry) {
        std::error_code ignored;
        return entry.is_directory(ignored) && !entry.path().filename().native().starts_with('.');
    });
}

bool mayHaveSubfolders(const Path& folder) {
    // A folder is linked from its parent, from itself and from each of its subfolders.
    std::error_code ignored;
    return std::filesystem::hard_link_count(folder, ignored) != 2;
}

}  // namespace zandor::platform
