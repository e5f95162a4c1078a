#include "support/NumberFormatting.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <system_error>

namespace pelidor {

std::string formatNumber(double value, const QLocale& locale) {
    if (!std::isfinite(value))
        return {};
    // to_chars rounds the exact binary value, half to even, like the platform's formatter.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (written.ec != std::errc())
        return {};
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    text.replace(u'.', locale.decimalPoint());
    return text.toStdString();
}

} // namespace pelidor
