#pragma once

#include <QString>

class QCoreApplication;

#include <string>
#include <string_view>
#include <type_traits>

namespace pelidor {

namespace localization_detail {

QString lookUp(const char* key);
QString argument(const QString& value);
QString argument(std::string_view value);
QString argument(const char* value);
QString argument(double value);
QString argument(long long value);
QString argument(unsigned long long value);

template <typename T> QString argument(const T& value) {
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return argument(static_cast<long long>(value));
    else if constexpr (std::is_integral_v<T>)
        return argument(static_cast<unsigned long long>(value));
    else if constexpr (std::is_floating_point_v<T>)
        return argument(static_cast<double>(value));
    else
        return argument(std::string_view(value));
}

} // namespace localization_detail

/// The text of a localisation key from the installed id-based translations (`qtTrId`); a key
/// without a translation gives the key itself (filled only when it holds placeholders, as a
/// format written in place does). `%1`...`%n` are filled with `args` in order, in
/// one pass, so an argument holding "%2" is not expanded again. Integers are written in full,
/// doubles in `QString::number`'s shortest form; callers that need a fixed format pass text.
/// Returns UTF-8. Safe on any thread once the translator is installed.
template <typename... Args> std::string tr(const char* key, const Args&... args) {
    QString text = localization_detail::lookUp(key);
    // A key that has no translation and no placeholders has no place for the arguments.
    if constexpr (sizeof...(Args) > 0) {
        if (text.contains(u'%') || text != QLatin1String(key))
            text = text.arg(localization_detail::argument(args)...);
    }
    return text.toStdString();
}

/// Installs the application's translations (built into the program) into `application`, for its
/// system locale, falling back to English. The translator is a child of `application` and goes
/// with it. Returns false when no translation could be loaded. Call on the main thread before
/// other threads look texts up.
bool installTranslations(QCoreApplication& application);

/// `tr` as a QString, for the views.
template <typename... Args> QString trText(const char* key, const Args&... args) {
    return QString::fromStdString(tr(key, args...));
}

} // namespace pelidor
