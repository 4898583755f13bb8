#include "viewer/model/current_folder.h"

namespace zandor {

void CurrentFolder::SetPathName(const Path& folder) {
    Path withDelimiter = folder / "";
    if (withDelimiter == pathName_)
        return;
    pathName_ = std::move(withDelimiter);
    emit listingOutdated();
}

}  // namespace zandor
