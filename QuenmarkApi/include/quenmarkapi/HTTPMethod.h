#pragma once

#include <QString>

#include <optional>

namespace quenmarkapi {

enum class HTTPMethod { options, get, head, post, put, patch, delete_, trace, connect };

/// Exact, case-sensitive match of "OPTIONS", "GET", ... "CONNECT".
std::optional<HTTPMethod> httpMethodFromRawValue(const QString& text);
QString rawValue(HTTPMethod method);

} // namespace quenmarkapi
