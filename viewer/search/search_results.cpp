#include "viewer/search/search_results.h"

#include <QFileIconProvider>
#include <QFontMetrics>
#include <QMimeDatabase>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"

namespace zandor {
namespace {

QIcon desktopIconOf(const QFileInfo& file) {
    // Only some desktops' platforms answer for a file themselves; the others name their icons by type.
    if (QIcon own = QAbstractFileIconProvider().icon(file); !own.isNull())
        return own;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file.fileName(), QMimeDatabase::MatchExtension);
    for (const QString& name : {type.iconName(), type.genericIconName()}) {
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    return QFileIconProvider().icon(QFileIconProvider::File);
}

QDateTime FileTimeToLocalDateTime(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds);
}

struct Column {
    const char* caption;
    int width;
    QString (*text)(const FoundFile& file);
    Qt::Alignment alignment = Qt::AlignLeft;
};

constexpr Column kColumns[] = {
    {"Nome", 200, [](const FoundFile& file) { return shownPath(file.FoundName); }},
    {"Diretório", 200, [](const FoundFile& file) { return shownPath(*file.FoundFolder / ""); }},
    {"Tamanho", 60, [](const FoundFile& file) { return QString::number(file.facts.size) + " bytes"; },
     Qt::AlignRight},
    {"Criando em", 112,
     [](const FoundFile& file) { return platform::formatDate(FileTimeToLocalDateTime(file.facts.created)); }},
    {"Ultimo acesso em", 125,
     [](const FoundFile& file) {
         return platform::formatDate(FileTimeToLocalDateTime(file.facts.accessed));
     }},
    {"Modificado em", 125,
     [](const FoundFile& file) {
         return platform::formatDateTime(FileTimeToLocalDateTime(file.facts.written));
     }},
};

QVariant alignmentOf(int column) {
    return (kColumns[column].alignment | Qt::AlignVCenter).toInt();
}

}  // namespace

int SearchResults::startingWidth(int column, const QFontMetrics& font) {
    constexpr int kCellMargins = 12;
    const FoundFile sample{std::make_shared<Path>(), "", {.size = 999'999}};
    return std::max(kColumns[column].width,
                    font.horizontalAdvance(kColumns[column].text(sample)) + kCellMargins);
}

void SearchResults::append(std::vector<FoundFile> files) {
    if (files.empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(files.size()) - 1);
    std::ranges::move(files, std::back_inserter(rows_));
    endInsertRows();
}

void SearchResults::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void SearchResults::followRename(const Path& from, const Path& to) {
    const std::string oldName = from.filename();
    for (int row = 0; row < rowCount(); ++row) {
        if (rows_[row].FoundName == oldName && pathAt(row) == from) {
            rows_[row].FoundName = to.filename();
            emit dataChanged(index(row, 0), index(row, 0));
        }
    }
}

int SearchResults::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SearchResults::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::size(kColumns));
}

QVariant SearchResults::data(const QModelIndex& index, int role) const {
    const FoundFile& file = rows_[index.row()];
    if (role == Qt::DisplayRole)
        return kColumns[index.column()].text(file);
    if (role == Qt::DecorationRole && index.column() == 0)
        return iconOf(file);
    return role == Qt::TextAlignmentRole ? alignmentOf(index.column()) : QVariant();
}

QVariant SearchResults::headerData(int column, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return QString(kColumns[column].caption);
    return role == Qt::TextAlignmentRole ? alignmentOf(column) : QVariant();
}

// The desktop's icon for the file's type, as its file manager shows it: a design of a type that the
// suite has registered gets the suite's icon, and a type that the desktop does not know a plain file.
QIcon SearchResults::iconOf(const FoundFile& file) const {
    const QString extension = QString::fromStdString(platform::upperExtension(file.FoundName));
    QIcon& icon = ImageListIcon[extension];
    if (icon.isNull())
        icon = desktopIconOf(QFileInfo(toText(file.path())));
    return icon;
}

}  // namespace zandor
