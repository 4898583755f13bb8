#pragma once

#include "stitchdisc/com/disc_io.h"
#include "stitchdisc/com/library.h"

namespace zandor::stitchdisc {

/// A new object of the class. Its share of `library` is what keeps the module loaded.
com::Ref<_clsDiscIO> makeDiscIo(std::shared_ptr<DiscLibrary> library);

/// The border: whatever `work` throws becomes a status.
template <typename Work>
com::Status statusOf(Work work) noexcept {
    try {
        return work();
    } catch (const LibraryBusy&) {
        return com::Status::CallRejected;
    } catch (const std::exception&) {
        return com::Status::Failed;
    }
}

}  // namespace zandor::stitchdisc
