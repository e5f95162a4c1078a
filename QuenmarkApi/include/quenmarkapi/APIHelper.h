#pragma once

#include <quenmarkapi/Headers.h>
#include <quenmarkapi/Parameters.h>

#include <QList>
#include <QString>
#include <QUrlQuery>
#include <QVariant>

#include <optional>
#include <utility>

namespace quenmarkapi {

/// One name and value of a URL query.
using QueryItem = std::pair<QString, QString>;

/// Parameter and header dictionaries to texts and query items. A value's text is
/// `QVariant::toString()`; an invalid `QVariant` is nothing; a `QVariantList` is a list.
struct APIHelper {
    /// Without the entries that are nothing; none when nothing is left.
    static std::optional<Parameters> rejectNil(const Parameters& source);
    /// Drops nothing; a list becomes its present elements' texts joined by ",".
    static Headers rejectNilHeaders(const Parameters& source);
    /// Every Boolean value replaced by "true" or "false".
    static std::optional<Parameters> convertBoolToString(const std::optional<Parameters>& source);
    /// A list becomes its present elements' texts joined by ","; anything else is returned.
    static QVariant mapValueToPathItem(const QVariant& source);
    /// One item per present value (a list gives one per present element), in the map's order;
    /// none when there would be no item.
    static std::optional<QList<QueryItem>> mapValuesToQueryItems(const Parameters& source);
};

} // namespace quenmarkapi
