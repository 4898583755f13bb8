#include "thumbnail/design_cache.h"

namespace zandor::thumbnail {
namespace {

template <class Item>
std::size_t bytesOf(const std::vector<Item>& items) {
    return items.capacity() * sizeof(Item);
}

}  // namespace

std::size_t DesignCache::Entry::bytes() const {
    return sizeof(Entry) + 2 * path.size() + sizeof(SewnDesign) + bytesOf(design->blocks) +
           bytesOf(design->runs) + design->stepCapacity * sizeof(SewnDesign::Step);
}

DesignCache::Design DesignCache::find(const Path& file, const platform::FileStamp& stamp) {
    const std::scoped_lock lock(mutex_);
    const auto found = byPath_.find(file.native());
    if (found == byPath_.end() || found->second->stamp != stamp)
        return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front().design;
}

void DesignCache::keep(const Path& file, const platform::FileStamp& stamp, Design design) {
    const std::scoped_lock lock(mutex_);
    if (const auto older = byPath_.find(file.native()); older != byPath_.end())
        drop(older->second);
    entries_.push_front({file.native(), stamp, std::move(design)});
    bytes_ += entries_.front().bytes();
    byPath_.emplace(file.native(), entries_.begin());
    while (bytes_ > capacity_ && entries_.size() > 1)
        drop(std::prev(entries_.end()));
}

void DesignCache::drop(Entries::iterator entry) {
    bytes_ -= entry->bytes();
    byPath_.erase(entry->path);
    entries_.erase(entry);
}

}  // namespace zandor::thumbnail
