#include "support/Localization.h"

#include <QCoreApplication>

namespace pelidor::localization_detail {

QString lookUp(const char* key)
{
    return qtTrId(key);
}

QString argument(const QString& value)
{
    return value;
}

QString argument(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QString argument(const char* value)
{
    return QString::fromUtf8(value);
}

QString argument(double value)
{
    return QString::number(value);
}

QString argument(long long value)
{
    return QString::number(value);
}

QString argument(unsigned long long value)
{
    return QString::number(value);
}

} // namespace pelidor::localization_detail
