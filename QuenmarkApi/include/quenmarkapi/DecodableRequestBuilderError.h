#pragma once

#include <QString>

namespace quenmarkapi {

/// What was wrong with a response. `message` carries the wrapped error of `jsonDecoding` and
/// `generalError` (neither is raised by the transports).
struct DecodableRequestBuilderError {
    enum class Kind {
        jsonDecoding,
        generalError,
        emptyDataResponse,
        nilHTTPResponse,
        unsuccessfulHTTPStatusCode,
    };

    Kind kind = Kind::generalError;
    QString message;

    bool operator==(const DecodableRequestBuilderError&) const = default;
};

} // namespace quenmarkapi
