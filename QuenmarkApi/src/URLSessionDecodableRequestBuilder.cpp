/*
 * Sends like URLSessionRequestBuilder but answers with the body parsed as JSON. The
 * processRequestResponse() override hands over to processDecodable(), which calls the completion
 * once, with a transport or status failure, an empty-body error, a parse error or the parsed
 * value.
 */
#include <quenmarkapi/URLSessionDecodableRequestBuilder.h>

#include <ordalis/support/JsonCoding.h>

namespace quenmarkapi {

URLSessionDecodableRequestBuilder::URLSessionDecodableRequestBuilder(
    QString method, QString URLString, std::optional<Parameters> parameters, Headers headers)
    : URLSessionRequestBuilder(BodyKind::decoded, std::move(method), std::move(URLString),
                               std::move(parameters), std::move(headers)) {}

void URLSessionDecodableRequestBuilder::processRequestResponse(
    const URLRequest&, std::optional<QByteArray> data, std::optional<HTTPURLResponse> response,
    std::optional<PlatformError> error, const Completion& completion) {
    processDecodable(std::move(data), std::move(response), std::move(error), completion);
}

void URLSessionDecodableRequestBuilder::processDecodable(std::optional<QByteArray> data,
                                                         std::optional<HTTPURLResponse> response,
                                                         std::optional<PlatformError> error,
                                                         const Completion& completion) {
    // Has to come first: it returns a failure when there is no response, so the lines below may
    // dereference it.
    if (auto failure = failureOf(data, response, error))
        return completion(std::move(*failure));
    // An empty body is an error even when the status is a success; the ErrorResponse keeps the
    // server's status code.
    if (!data || data->isEmpty())
        return completion(
            ErrorResponse{response->statusCode, std::nullopt, response,
                          DecodableRequestBuilderError{
                              DecodableRequestBuilderError::Kind::emptyDataResponse, {}}});
    auto json = ordalis::parseJson(
        std::string_view(data->constData(), static_cast<std::size_t>(data->size())));
    // The raw bytes go along with the parse error, so the caller can still see what arrived.
    if (!json)
        return completion(
            ErrorResponse{response->statusCode, data, response,
                          PlatformError{QStringLiteral("json"),
                                        QString::fromStdString(json.error().description())}});
    completion(Response::make(*response, std::move(json).value()));
}

} // namespace quenmarkapi
