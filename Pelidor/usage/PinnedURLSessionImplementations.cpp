/*
 * Gives the client functions that create pinned request builders, one for results decoded from
 * JSON and one for the other body kinds. The client asks for a maker first and calls it later with
 * the method, URL, parameters and headers of a request.
 */
#include "usage/PinnedURLSessionImplementations.h"

#include "usage/PinnedURLSessionDecodableRequestBuilder.h"
#include "usage/PinnedURLSessionRequestBuilder.h"

namespace pelidor {

PinnedURLSessionImplementations::PinnedURLSessionImplementations(PinnedTransportOptions options)
    : m_options(std::move(options)) {}

quenmarkapi::RequestBuilderMaker
PinnedURLSessionImplementations::getNonDecodableBuilder(quenmarkapi::BodyKind bodyKind) {
    // The options are captured by copy, not through `this`, so the maker stays valid after the
    // factory is gone.
    return [options = m_options, bodyKind](const QString& method, const QString& URLString,
                                           const std::optional<quenmarkapi::Parameters>& parameters,
                                           const quenmarkapi::Headers& headers) {
        return std::make_shared<PinnedURLSessionRequestBuilder>(options, bodyKind, method,
                                                                URLString, parameters, headers);
    };
}

quenmarkapi::RequestBuilderMaker PinnedURLSessionImplementations::getBuilder() {
    // The body kind is not captured, as the decodable builder sets it itself.
    return [options = m_options](const QString& method, const QString& URLString,
                                 const std::optional<quenmarkapi::Parameters>& parameters,
                                 const quenmarkapi::Headers& headers) {
        return std::make_shared<PinnedURLSessionDecodableRequestBuilder>(options, method, URLString,
                                                                         parameters, headers);
    };
}

} // namespace pelidor
