#pragma once

#include <quenmarkapi/ErrorResponse.h>
#include <quenmarkapi/Parameters.h>
#include <quenmarkapi/URLRequest.h>

#include <ordalis/support/Result.h>

#include <optional>

namespace quenmarkapi {

/// Puts a call's parameters into a request: returns a changed copy or the reason it cannot.
class ParameterEncoding {
public:
    virtual ~ParameterEncoding() = default;
    virtual ordalis::Result<URLRequest, UnderlyingError>
    encode(const URLRequest& request, const std::optional<Parameters>& parameters) const = 0;
};

} // namespace quenmarkapi
