/*
 * Combines the pinned session of the base class with the client's own JSON decoding of the
 * response.
 */
#include "usage/PinnedURLSessionDecodableRequestBuilder.h"

#include <quenmarkapi/URLSessionDecodableRequestBuilder.h>

namespace pelidor {

// The body kind is fixed to `decoded` here, so a caller cannot pair this builder with another
// kind.
PinnedURLSessionDecodableRequestBuilder::PinnedURLSessionDecodableRequestBuilder(
    PinnedTransportOptions options, QString method, QString URLString,
    std::optional<quenmarkapi::Parameters> parameters, quenmarkapi::Headers headers)
    : PinnedURLSessionRequestBuilder(std::move(options), quenmarkapi::BodyKind::decoded,
                                     std::move(method), std::move(URLString), std::move(parameters),
                                     std::move(headers)) {}

void PinnedURLSessionDecodableRequestBuilder::processRequestResponse(
    const quenmarkapi::URLRequest&, std::optional<QByteArray> data,
    std::optional<quenmarkapi::HTTPURLResponse> response,
    std::optional<quenmarkapi::PlatformError> error, const Completion& completion) {
    // Called as a static function, since this class does not derive from the client's decodable
    // builder; the completion is handed on and not called here.
    quenmarkapi::URLSessionDecodableRequestBuilder::processDecodable(
        std::move(data), std::move(response), std::move(error), completion);
}

} // namespace pelidor
