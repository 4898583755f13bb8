#pragma once

#include <optional>
#include <vector>

#include <QAbstractListModel>

#include "common/net/background_task.h"
#include "common/pricing/price.h"
#include "platform/files.h"

namespace zandor {

class ThumbnailLibrary;

/// What a design must keep to in order to be listed.
struct DesignLimits {
    DesignSize size;
    bool mayTurn = false;
    int blocks = 0;  ///< 0 or less sets no limit
};

/// The designs of one folder, for the file list and the thumbnail grid alike. The folder is read and
/// measured on other threads.
class FolderListing : public QAbstractListModel {
    Q_OBJECT

public:
    struct Request {
        Path folder;
        QString filter;
        std::optional<DesignLimits> limits;
    };

    explicit FolderListing(const ThumbnailLibrary& thumbnails) : thumbnails_(thumbnails) {}

    /// Another folder's designs come in as they are measured, the first ones at once. Those of the same
    /// folder replace the old ones in one step, so that the views keep their place.
    void list(Request request);

    /// The design moves to the row that its new name has in the order.
    void followRename(const Path& from, const Path& to);

    const Path& folder() const { return request_.folder; }
    const Path& at(int row) const { return FolderFiles[row]; }
    /// -1 for a design that is not listed.
    int rowOf(const Path& design) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void started();
    /// That many of the folder's candidates have been looked at.
    void progressed(int done, int count);
    void finished();
    void failed(const std::exception& error);

private:
    void read(const Request& request, const std::stop_token& stop);
    void take(const std::vector<Path>& designs);
    void finish(const std::shared_future<void>& outcome);
    void replace(std::vector<Path> designs);

    const ThumbnailLibrary& thumbnails_;
    Request request_;
    std::vector<Path> FolderFiles;
    std::optional<std::vector<Path>> replacement_;  ///< while the same folder is listed again
    BackgroundTask task_;
};

}  // namespace zandor
