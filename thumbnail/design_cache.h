#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/files.h"
#include "thumbnail/sewn_design.h"

namespace zandor::thumbnail {

/// The designs used last, up to a number of bytes. Any thread may use it.
class DesignCache {
public:
    using Design = std::shared_ptr<const SewnDesign>;

    explicit DesignCache(std::size_t capacity) : capacity_(capacity) {}

    /// Null unless the file was kept in that very state.
    Design find(const Path& file, const platform::FileStamp& stamp);

    /// The newest design stays even when it alone is over the capacity: it is the one being shown.
    void keep(const Path& file, const platform::FileStamp& stamp, Design design);

private:
    struct Entry {
        std::string path;
        platform::FileStamp stamp;
        Design design;

        std::size_t bytes() const;
    };
    using Entries = std::list<Entry>;

    void drop(Entries::iterator entry);

    const std::size_t capacity_;
    std::mutex mutex_;
    Entries entries_;  ///< the last used comes first
    std::unordered_map<std::string, Entries::iterator> byPath_;
    std::size_t bytes_ = 0;
};

}  // namespace zandor::thumbnail
