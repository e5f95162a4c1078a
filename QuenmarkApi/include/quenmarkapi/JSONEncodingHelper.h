#pragma once

#include <quenmarkapi/CodableHelper.h>
#include <quenmarkapi/JSONDataEncoding.h>
#include <quenmarkapi/Parameters.h>

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <optional>

namespace quenmarkapi {

/// A value to the "jsonData" parameter of a JSON body. An encoding failure is returned, never
/// turned into a request without a body.
class JSONEncodingHelper {
public:
    template <FieldRecord T>
    static ordalis::Result<std::optional<Parameters>, ordalis::JsonError>
    encodingParameters(const std::optional<T>& object) {
        if (!object)
            return std::optional<Parameters>();
        auto data = CodableHelper::encode(*object);
        if (!data)
            return data.error();
        return JSONDataEncoding::encodingParameters(data.value());
    }

    /// The same for a JSON value of any kind.
    static ordalis::Result<std::optional<Parameters>, ordalis::JsonError>
    encodingParameters(const std::optional<nlohmann::ordered_json>& object) {
        if (!object)
            return std::optional<Parameters>();
        auto data = CodableHelper::encodeJson(*object);
        if (!data)
            return data.error();
        return JSONDataEncoding::encodingParameters(data.value());
    }
};

} // namespace quenmarkapi
