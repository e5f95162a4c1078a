/*
 * Declares the two ways to get a maker of request builders, of which only one takes a body kind.
 */
#pragma once

#include <quenmarkapi/RequestBuilderFactory.h>

namespace quenmarkapi {

/// The client's default transport.
class URLSessionRequestBuilderFactory final : public RequestBuilderFactory {
public:
    RequestBuilderMaker getNonDecodableBuilder(BodyKind bodyKind) override;
    RequestBuilderMaker getBuilder() override;
};

} // namespace quenmarkapi
