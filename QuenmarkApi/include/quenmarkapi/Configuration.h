#pragma once

#include <QString>

namespace quenmarkapi {

/// A date-format setting kept for the client's callers; the format in effect is
/// `CodableHelper::dateFormatter()`'s.
class Configuration {
public:
    static QString dateFormat();
    static void setDateFormat(const QString& format);
};

} // namespace quenmarkapi
