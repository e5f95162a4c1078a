#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quenmarkapi {

/// ISO 8601 dates in UTC: writes "yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ" ("...07.890Z"); reads that form
/// or whole seconds ("...07+02:00"). A bare date or anything else reads as none.
class OpenISO8601DateFormatter {
public:
    std::optional<QDateTime> date(const QString& text) const;
    QString string(const QDateTime& date) const;
};

} // namespace quenmarkapi
