/*
 * Declares the builder for decoded results, which changes just the last step of a request: the
 * session still comes from the pinned base class, and processRequestResponse() turns the answer
 * into a result.
 */
#pragma once

#include "usage/PinnedURLSessionRequestBuilder.h"

namespace pelidor {

/// The pinned transport for a result decoded from JSON, as the client's decodable builder.
class PinnedURLSessionDecodableRequestBuilder final : public PinnedURLSessionRequestBuilder {
public:
    // Takes no body kind, unlike the base class, because the constructor passes `decoded` itself.
    PinnedURLSessionDecodableRequestBuilder(PinnedTransportOptions options, QString method,
                                            QString URLString,
                                            std::optional<quenmarkapi::Parameters> parameters,
                                            quenmarkapi::Headers headers);

    void processRequestResponse(const quenmarkapi::URLRequest& request,
                                std::optional<QByteArray> data,
                                std::optional<quenmarkapi::HTTPURLResponse> response,
                                std::optional<quenmarkapi::PlatformError> error,
                                const Completion& completion) override;
};

} // namespace pelidor
