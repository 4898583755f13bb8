#pragma once

#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QIcon>

#include "platform/folder_walk.h"

class QFontMetrics;

namespace zandor {

struct FoundFile {
    std::shared_ptr<const Path> FoundFolder;  ///< one for all the files of a folder
    std::string FoundName;
    platform::FileFacts facts;

    Path path() const { return *FoundFolder / FoundName; }
};

/// The rows of the result list. Texts and icons are made only for those that come into view.
class SearchResults : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// The column's usual width, or more where the font needs it.
    static int startingWidth(int column, const QFontMetrics& font);

    void append(std::vector<FoundFile> files);
    void clear();

    /// For a file that has another name in the same folder now.
    void followRename(const Path& from, const Path& to);

    Path pathAt(int row) const { return rows_[row].path(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int column, Qt::Orientation orientation, int role) const override;

private:
    QIcon iconOf(const FoundFile& file) const;

    std::vector<FoundFile> rows_;
    mutable QHash<QString, QIcon> ImageListIcon;  ///< by extension
};

}  // namespace zandor
