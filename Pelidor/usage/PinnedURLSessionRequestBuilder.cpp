/*
 * Extends the client's request builder so that the sessions it creates check the server against
 * the pinned certificate.
 */
#include "usage/PinnedURLSessionRequestBuilder.h"

#include "usage/PinnedSessionDelegate.h"

namespace pelidor {

PinnedURLSessionRequestBuilder::PinnedURLSessionRequestBuilder(
    PinnedTransportOptions options, quenmarkapi::BodyKind bodyKind, QString method,
    QString URLString, std::optional<quenmarkapi::Parameters> parameters,
    quenmarkapi::Headers headers)
    : URLSessionRequestBuilder(bodyKind, std::move(method), std::move(URLString),
                               std::move(parameters), std::move(headers))
    , m_options(std::move(options)) {}

std::shared_ptr<quenmarkapi::URLSession> PinnedURLSessionRequestBuilder::createURLSession() {
    quenmarkapi::URLSessionConfiguration configuration;
    // The headers are merged when the session is created, not when the builder is constructed.
    configuration.httpAdditionalHeaders = mergedHeaders();
    // Anchors only feed the ordinary TLS check; the pin is compared separately, by the delegate.
    configuration.caCertificates = m_options.trustAnchors;
    return std::make_shared<quenmarkapi::URLSession>(
        std::move(configuration),
        std::make_unique<PinnedSessionDelegate>(m_options.pinnedCertificateFile));
}

} // namespace pelidor
