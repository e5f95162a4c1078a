#pragma once

#include <quenmarkapi/ParameterEncoding.h>

#include <QByteArray>

namespace quenmarkapi {

/// The JSON body: the bytes of the "jsonData" parameter, with "Content-Type" "application/json"
/// unless the request names one already.
class JSONDataEncoding final : public ParameterEncoding {
public:
    static constexpr const char* jsonDataKey = "jsonData";

    ordalis::Result<URLRequest, UnderlyingError>
    encode(const URLRequest& request, const std::optional<Parameters>& parameters) const override;

    /// None for absent or empty bytes, else {"jsonData": bytes}.
    static std::optional<Parameters> encodingParameters(const std::optional<QByteArray>& jsonData);
};

} // namespace quenmarkapi
