#include "platform/desktop/regional.h"

#include <cmath>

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

}  // namespace zandor::platform
