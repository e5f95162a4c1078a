#pragma once

#include <quenmarkapi/HTTPURLResponse.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>

namespace quenmarkapi {

/// The body of a successful request, by the builder's body kind: text, bytes, the URL of the
/// stored file, or the decoded JSON.
using ResponseBody = std::variant<QString, QByteArray, QUrl, nlohmann::json>;

/// A successful request's result; the caller owns it.
struct Response {
    std::int64_t statusCode = 0;
    std::map<QString, QString> header;
    std::optional<ResponseBody> body;

    /// Status and the header fields whose names and values are texts (valid UTF-8); others
    /// are dropped.
    static Response make(const HTTPURLResponse& response, std::optional<ResponseBody> body);
};

} // namespace quenmarkapi
