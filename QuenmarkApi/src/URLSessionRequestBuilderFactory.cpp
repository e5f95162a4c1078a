/*
 * Supplies makers that turn a method, URL, parameters and headers into a builder, one for
 * JSON-decoded answers and one for the other body kinds.
 */
#include <quenmarkapi/URLSessionRequestBuilderFactory.h>

#include <quenmarkapi/URLSessionDecodableRequestBuilder.h>
#include <quenmarkapi/URLSessionRequestBuilder.h>

namespace quenmarkapi {

RequestBuilderMaker URLSessionRequestBuilderFactory::getNonDecodableBuilder(BodyKind bodyKind) {
    return [bodyKind](const QString& method, const QString& URLString,
                      const std::optional<Parameters>& parameters, const Headers& headers) {
        // Made as a shared_ptr because execute() calls shared_from_this().
        return std::make_shared<URLSessionRequestBuilder>(bodyKind, method, URLString, parameters,
                                                          headers);
    };
}

RequestBuilderMaker URLSessionRequestBuilderFactory::getBuilder() {
    return [](const QString& method, const QString& URLString,
              const std::optional<Parameters>& parameters, const Headers& headers) {
        // No body kind is passed: this builder's constructor fixes it to BodyKind::decoded.
        return std::make_shared<URLSessionDecodableRequestBuilder>(method, URLString, parameters,
                                                                   headers);
    };
}

} // namespace quenmarkapi
