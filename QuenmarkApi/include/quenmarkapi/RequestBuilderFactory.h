#pragma once

#include <quenmarkapi/BodyKind.h>
#include <quenmarkapi/Headers.h>
#include <quenmarkapi/Parameters.h>
#include <quenmarkapi/RequestBuilder.h>

#include <functional>
#include <memory>
#include <optional>

namespace quenmarkapi {

/// Makes a builder of one class: its constructor, as a function.
using RequestBuilderMaker = std::function<std::shared_ptr<RequestBuilder>(
    const QString& method, const QString& URLString, const std::optional<Parameters>& parameters,
    const Headers& headers)>;

/// Chooses the builder class of every request.
class RequestBuilderFactory {
public:
    virtual ~RequestBuilderFactory() = default;
    /// For a result whose body is not decoded (`bodyKind` is not `decoded`).
    virtual RequestBuilderMaker getNonDecodableBuilder(BodyKind bodyKind) = 0;
    /// For a result decoded from JSON.
    virtual RequestBuilderMaker getBuilder() = 0;
};

} // namespace quenmarkapi
