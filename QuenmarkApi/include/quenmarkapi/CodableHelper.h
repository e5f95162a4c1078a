#pragma once

#include <quenmarkapi/OpenISO8601DateFormatter.h>
#include <quenmarkapi/RecordCoding.h>

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <QByteArray>

#include <memory>

namespace quenmarkapi {

/// The client's JSON coding: pretty-printed, keys in declaration order, never sorted.
class CodableHelper {
public:
    /// The custom formatter if one was set, else the default one (made once).
    static std::shared_ptr<const OpenISO8601DateFormatter> dateFormatter();
    static void setDateFormatter(std::shared_ptr<const OpenISO8601DateFormatter> formatter);

    template <FieldRecord T>
    static ordalis::Result<QByteArray, ordalis::JsonError> encode(const T& value) {
        auto json = encodeReport(value);
        if (!json)
            return json.error();
        return encodeJson(json.value());
    }

    template <FieldRecord T>
    static ordalis::Result<T, ordalis::JsonError> decode(const QByteArray& data) {
        auto json = parseJson(data);
        if (!json)
            return json.error();
        return decodeReport<T>(json.value());
    }

    /// Pretty-printed text of `json` (4 spaces, as the platform's encoder writes); invalid UTF-8
    /// in texts is an error.
    static ordalis::Result<QByteArray, ordalis::JsonError>
    encodeJson(const nlohmann::ordered_json& json);
    /// Parses JSON text keeping the members' order.
    static ordalis::Result<nlohmann::ordered_json, ordalis::JsonError>
    parseJson(const QByteArray& data);
};

} // namespace quenmarkapi
