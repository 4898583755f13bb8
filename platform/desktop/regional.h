#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "platform/files.h"

// Numbers and dates are written, and names ordered, the Brazilian way, whatever the machine's locale.
namespace zandor::platform {

/// Decimal comma, no group separator.
QLocale regionalLocale();

/// `value` in hundredths, as a shop rounds it: halves go away from zero, so 1.005 gives 101.
double roundedHundredths(double value);

/// Rounded that way, with two decimals: "1234,50".
QString formatTwoDecimals(double value);

/// Nothing unless the whole text is a finite number with at most one decimal comma.
std::optional<double> parseDecimal(const QString& text);

/// "26/12/2026"
QString formatDate(const QDateTime& time);

/// "26/12/2026 13:05:09"
QString formatDateTime(const QDateTime& time);

/// By name as a Brazilian reader looks for it: "Árvore", "bola", "Índio", "Zebra". Accents and letter case
/// only part names that are otherwise the same, "flor2" comes before "flor10", and the name without its
/// extension decides, so that "rosa.dst" comes before "rosa 2.dst". Any thread may call it.
void sortByName(std::vector<Path>& paths);

}  // namespace zandor::platform
