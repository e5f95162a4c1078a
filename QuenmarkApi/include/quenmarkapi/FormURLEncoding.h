#pragma once

#include <quenmarkapi/ParameterEncoding.h>

namespace quenmarkapi {

/// An application/x-www-form-urlencoded body. Names and values are percent-escaped as the form
/// format describes, so an "&" or "=" in a value stays part of it.
class FormURLEncoding final : public ParameterEncoding {
public:
    ordalis::Result<URLRequest, UnderlyingError>
    encode(const URLRequest& request, const std::optional<Parameters>& parameters) const override;
};

} // namespace quenmarkapi
