/*
 * Converts between ISO 8601 text and UTC date-times, reading seconds with three fraction digits or
 * with none, and requiring a zone in both cases.
 */
#include <quenmarkapi/OpenISO8601DateFormatter.h>

#include <QRegularExpression>
#include <QTimeZone>

namespace quenmarkapi {

namespace {

// Qt's own ISO parse also takes a bare date or a missing zone; the two patterns are checked here.
std::optional<QDateTime> parse(const QString& text, bool milliseconds) {
    static const QRegularExpression withFraction(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d{3})(Z|[+-]\d{2}:\d{2})$)"));
    // The empty group 7 stands in for the fraction, so the zone is group 8 in both patterns.
    static const QRegularExpression wholeSeconds(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})()(Z|[+-]\d{2}:\d{2})$)"));
    const auto match = (milliseconds ? withFraction : wholeSeconds).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto number = [&](int group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6), milliseconds ? number(7) : 0);
    // Digits can fit the pattern and still name no real day: 2023-02-30 matches but gives an
    // invalid QDate.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString zone = match.captured(8);
    int offsetSeconds = 0;
    if (zone != QLatin1String("Z")) {
        const int hours = zone.mid(1, 2).toInt();
        const int minutes = zone.mid(4, 2).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // For "+05:30" this is 5 * 3600 + 30 * 60 = 19800 seconds, so 12:00 becomes 06:30 UTC.
        offsetSeconds =
            (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    return QDateTime(date, time, QTimeZone(offsetSeconds)).toUTC();
}

} // namespace

std::optional<QDateTime> OpenISO8601DateFormatter::date(const QString& text) const {
    if (auto date = parse(text, true))
        return date;
    return parse(text, false);
}

QString OpenISO8601DateFormatter::string(const QDateTime& date) const {
    // The Z holds because toUTC() comes first; date() reads this form back with its first pattern.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) + QLatin1Char('Z');
}

} // namespace quenmarkapi
