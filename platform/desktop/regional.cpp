#include "platform/desktop/regional.h"

#include <algorithm>
#include <cmath>

#include <QCollator>

#include "platform/desktop/qt_text.h"

namespace zandor::platform {

QLocale regionalLocale() {
    QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

double roundedHundredths(double value) {
    // A decimal half such as 1.005 is stored a hair below itself; the nudge lifts it back.
    constexpr double kNudge = 1 + 1e-14;
    return std::round(value * 100 * kNudge) + 0.0;  // adding zero drops the sign of -0
}

QString formatTwoDecimals(double value) {
    return regionalLocale().toString(roundedHundredths(value) / 100, 'f', 2);
}

std::optional<double> parseDecimal(const QString& text) {
    bool read = false;
    const double value = regionalLocale().toDouble(text, &read);
    return read && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString formatDate(const QDateTime& time) {
    return time.date().toString(u"dd/MM/yyyy");
}

QString formatDateTime(const QDateTime& time) {
    return formatDate(time) + ' ' + time.time().toString(u"HH:mm:ss");
}

void sortByName(std::vector<Path>& paths) {
    QCollator collator(regionalLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);

    std::vector<std::pair<QCollatorSortKey, Path>> keyed;
    keyed.reserve(paths.size());
    for (Path& path : paths) {
        QCollatorSortKey key = collator.sortKey(shownPath(path.stem()));
        keyed.emplace_back(std::move(key), std::move(path));
    }
    // Names that the collator holds equal keep one order, that of their bytes.
    std::ranges::sort(keyed, [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    std::ranges::transform(keyed, paths.begin(), [](auto& entry) { return std::move(entry.second); });
}

}  // namespace zandor::platform
