#include "viewer/search/search_query.h"

#include "platform/text.h"

namespace zandor {

QString BuildSearchMasks(const QStringList& types, const QString& extension) {
    QStringList masks;
    for (const QString& type : types)
        masks << "*." + type.toLower();
    if (const QString typed = extension.trimmed(); !typed.isEmpty())
        masks << "*." + typed;
    return masks.join(';');
}

QString searchSummary(const SearchQuery& query, int count) {
    const QString wanted = query.Masks + " com o nome " + query.NamePart;
    if (count == 0)
        return "nenhum arquivo do tipo " + wanted + " foi encontrado";
    return QString::number(count) +
           (count == 1 ? " arquivo encontradosdo tipo " : " arquivos encontrados do tipo ") + wanted;
}

NameTest::NameTest(const SearchQuery& query)
    : upperMasks_(platform::upperCase(query.Masks.toStdString())),
      anyType_(query.Masks.split(';').contains("*.*")),
      namePart_(query.NamePart) {}

bool NameTest::operator()(std::string_view name) const {
    return (anyType_ || hasWantedType(name)) &&
           (namePart_.isEmpty() || QString::fromUtf8(name).contains(namePart_, Qt::CaseInsensitive));
}

bool NameTest::hasWantedType(std::string_view name) const {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos &&
           upperMasks_.find(platform::upperCase(name.substr(dot))) != std::string::npos;
}

}  // namespace zandor
