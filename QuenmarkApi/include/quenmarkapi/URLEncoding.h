#pragma once

#include <quenmarkapi/ParameterEncoding.h>

namespace quenmarkapi {

/// The parameters as the URL's query, replacing the query it had (an empty map changes nothing).
class URLEncoding final : public ParameterEncoding {
public:
    ordalis::Result<URLRequest, UnderlyingError>
    encode(const URLRequest& request, const std::optional<Parameters>& parameters) const override;
};

} // namespace quenmarkapi
