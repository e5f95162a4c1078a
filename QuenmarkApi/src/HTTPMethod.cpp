/*
 * Translates between HTTP methods and their wire names by searching one table in both directions,
 * so the two functions cannot disagree.
 */
#include <quenmarkapi/HTTPMethod.h>

#include <array>
#include <utility>

namespace quenmarkapi {

namespace {

// The size is fixed: a tenth entry does not compile until the 9 is raised.
constexpr std::array<std::pair<HTTPMethod, const char*>, 9> methods{{
    {HTTPMethod::options, "OPTIONS"},
    {HTTPMethod::get, "GET"},
    {HTTPMethod::head, "HEAD"},
    {HTTPMethod::post, "POST"},
    {HTTPMethod::put, "PUT"},
    {HTTPMethod::patch, "PATCH"},
    {HTTPMethod::delete_, "DELETE"},
    {HTTPMethod::trace, "TRACE"},
    {HTTPMethod::connect, "CONNECT"},
}};

} // namespace

// The comparison is case-sensitive, so "get" gives none.
std::optional<HTTPMethod> httpMethodFromRawValue(const QString& text) {
    for (const auto& [method, raw] : methods)
        if (text == QLatin1String(raw))
            return method;
    return std::nullopt;
}

QString rawValue(HTTPMethod method) {
    for (const auto& [candidate, raw] : methods)
        if (candidate == method)
            return QString::fromLatin1(raw);
    // A method without a table entry gives an empty string.
    return {};
}

} // namespace quenmarkapi
