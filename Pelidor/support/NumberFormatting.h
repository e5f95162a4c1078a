#pragma once

#include <QLocale>

#include <string>

namespace pelidor {

/// `value` with exactly two fraction digits, rounded half to even on its exact binary value,
/// without grouping, with the locale's decimal separator; "" for a value that is not finite.
/// The one form of a number on the history cards and the metric tiles: 0.125 gives "0.12".
std::string formatNumber(double value, const QLocale& locale);

} // namespace pelidor
