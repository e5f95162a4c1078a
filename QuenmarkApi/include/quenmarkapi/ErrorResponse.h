#pragma once

#include <quenmarkapi/DecodableRequestBuilderError.h>
#include <quenmarkapi/DownloadException.h>
#include <quenmarkapi/HTTPURLResponse.h>
#include <quenmarkapi/PlatformError.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace quenmarkapi {

using UnderlyingError =
    std::variant<DecodableRequestBuilderError, DownloadException, PlatformError>;

/// A failed request. `code`: 415 request not built, -1 transport failure, -2 no HTTP response,
/// 400 download not stored, otherwise the HTTP status code.
struct ErrorResponse {
    std::int64_t code = 0;
    std::optional<QByteArray> body;
    std::optional<HTTPURLResponse> response;
    UnderlyingError error;

    /// One line for people, e.g. "415: unsupported media type - text/plain".
    QString description() const;
};

} // namespace quenmarkapi
