#pragma once

#include "annotations/history/ActionViewModelConverter.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <string>
#include <vector>

namespace pelidor {

/// The cards' texts from the "history_tab_cell_" keys. Dates are written in `timeZone` with
/// `dateFormat(locale)`; offsets with `formatNumber` (support/NumberFormatting.h). Stateless after
/// construction; any thread.
class ActionViewModelConverterImpl final : public ActionViewModelConverter {
public:
    explicit ActionViewModelConverterImpl(QLocale locale = QLocale(),
                                          QTimeZone timeZone = QTimeZone::systemTimeZone());

    ActionViewModel convert(const ActionModel& action) const override;

    /// The `QDateTime` format of `locale` holding day, month, four-digit year, hour on the
    /// 12-hour clock, minutes and seconds, in the locale's order and with its separators, and
    /// the day period when the locale has one.
    static QString dateFormat(const QLocale& locale);
    /// "" for none, the name for one; otherwise all but the last joined by ", ", then a blank,
    /// the conjunction, a blank and the last.
    static std::string nameList(const std::vector<std::string>& names);

private:
    QLocale m_locale;
    QTimeZone m_timeZone;
    QString m_dateFormat;
};

} // namespace pelidor
