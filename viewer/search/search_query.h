#pragma once

#include <string>
#include <string_view>

#include <QStringList>

#include "platform/files.h"

namespace zandor {

struct SearchQuery {
    Path Folder;  ///< empty for the whole computer
    QString NamePart;
    QString Masks;
    bool Recursive = true;
};

/// Such as "*.pes;*.dst;*.hus", from the ticked types ("PES") and the text of the extension box.
QString BuildSearchMasks(const QStringList& types, const QString& extension);

/// What the status bar says of a search that has listed `count` files.
QString searchSummary(const SearchQuery& query, int count);

/// Tells the file names that a query asks for.
class NameTest {
public:
    explicit NameTest(const SearchQuery& query);

    bool operator()(std::string_view name) const;

private:
    bool hasWantedType(std::string_view name) const;

    std::string upperMasks_;
    bool anyType_;
    QString namePart_;
};

}  // namespace zandor
