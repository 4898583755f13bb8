#include "viewer/browse/folder_listing.h"

#include <algorithm>
#include <atomic>
#include <span>

#include <QThread>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"
#include "thumbnail/host/thumbnail_library.h"
#include "viewer/model/design_files.h"

namespace zandor {
namespace {

constexpr std::size_t kBatch = 96;  // about a screen of thumbnails

/// A design that cannot be measured is listed, so that the user sees that it is there and damaged.
bool fits(const std::optional<DesignMeasure>& design, const DesignLimits& limits) {
    return !design || FitsLimits(limits.mayTurn, design->blocks, limits.blocks, design->width, design->height,
                                 limits.size.width, limits.size.height);
}

std::vector<Path> fittingDesigns(const ThumbnailLibrary& thumbnails, std::span<const Path> designs,
                                 const DesignLimits& limits, const std::stop_token& stop) {
    std::vector<std::optional<DesignMeasure>> measures(designs.size());
    std::atomic<std::size_t> next = 0;
    const auto measureSome = [&] {
        for (std::size_t i = next++; i < designs.size() && !stop.stop_requested(); i = next++)
            measures[i] = thumbnails.measure(designs[i]);
    };
    {
        std::vector<std::jthread> helpers;
        while (std::ssize(helpers) + 1 <
               std::min<qsizetype>(QThread::idealThreadCount(), std::ssize(designs)))
            helpers.emplace_back(measureSome);
        measureSome();
    }

    std::vector<Path> fitting;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (fits(measures[i], limits))
            fitting.push_back(designs[i]);
    }
    return fitting;
}

}  // namespace

void FolderListing::list(Request request) {
    replacement_.reset();
    if (request.folder == folder() && !FolderFiles.empty())
        replacement_.emplace();
    else
        replace({});
    request_ = std::move(request);
    task_.start([this, request = request_](const std::stop_token& stop) { read(request, stop); },
                [this](const std::shared_future<void>& outcome) { finish(outcome); });
    emit started();
}

void FolderListing::followRename(const Path& from, const Path& to) {
    if (const int row = rowOf(from); row >= 0) {
        std::vector<Path> designs = FolderFiles;
        designs[static_cast<std::size_t>(row)] = to;
        platform::sortByName(designs);
        const int place = static_cast<int>(std::ranges::find(designs, to) - designs.begin());
        // The views keep the selection and their place as the design moves to where its name belongs.
        if (place == row) {
            FolderFiles = std::move(designs);
            emit dataChanged(index(row), index(row));
        } else {
            beginMoveRows({}, row, row, {}, place > row ? place + 1 : place);
            FolderFiles = std::move(designs);
            endMoveRows();
        }
    }
    // A listing that is under way may still bring the old name.
    if (task_.running() || from.parent_path() != to.parent_path())
        list(request_);
}

int FolderListing::rowOf(const Path& design) const {
    const auto found = std::ranges::find(FolderFiles, design.native(), &Path::native);
    return found == FolderFiles.end() ? -1 : static_cast<int>(found - FolderFiles.begin());
}

int FolderListing::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FolderFiles.size());
}

QVariant FolderListing::data(const QModelIndex& index, int role) const {
    return role == Qt::DisplayRole ? shownPath(at(index.row()).filename()) : QVariant();
}

// On the task's thread.
void FolderListing::read(const Request& request, const std::stop_token& stop) {
    const std::vector<Path> candidates = listDesigns(request.folder, request.filter);
    const std::size_t count = candidates.size();
    for (std::size_t done = 0; done < count && !stop.stop_requested();) {
        const auto batch = std::span(candidates).subspan(done, std::min(kBatch, count - done));
        done += batch.size();
        auto designs = request.limits ? fittingDesigns(thumbnails_, batch, *request.limits, stop)
                                      : std::vector(batch.begin(), batch.end());
        task_.post([this, designs = std::move(designs), done, count] {
            take(designs);
            emit progressed(static_cast<int>(done), static_cast<int>(count));
        });
    }
}

void FolderListing::take(const std::vector<Path>& designs) {
    if (replacement_) {
        replacement_->insert(replacement_->end(), designs.begin(), designs.end());
    } else if (!designs.empty()) {
        beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(designs.size()) - 1);
        FolderFiles.insert(FolderFiles.end(), designs.begin(), designs.end());
        endInsertRows();
    }
}

void FolderListing::finish(const std::shared_future<void>& outcome) {
    if (auto designs = std::exchange(replacement_, std::nullopt))
        replace(std::move(*designs));
    emit finished();
    try {
        outcome.get();
    } catch (const std::exception& error) {
        emit failed(error);
    }
}

void FolderListing::replace(std::vector<Path> designs) {
    beginResetModel();
    FolderFiles = std::move(designs);
    endResetModel();
}

}  // namespace zandor
