/*
 * Turns an error response into one line of text made of its code and a reason. description()
 * visits the error variant, and overload resolution picks the describe function for the type it
 * holds. Another alternative in that variant needs a matching overload here, or the visit does not
 * compile.
 */
#include <quenmarkapi/ErrorResponse.h>

namespace quenmarkapi {

namespace {

QString describe(const DecodableRequestBuilderError& error) {
    using Kind = DecodableRequestBuilderError::Kind;
    QString text;
    switch (error.kind) {
    case Kind::jsonDecoding:
        text = QStringLiteral("JSON decoding failed");
        break;
    case Kind::generalError:
        text = QStringLiteral("request failed");
        break;
    case Kind::emptyDataResponse:
        text = QStringLiteral("empty response");
        break;
    case Kind::nilHTTPResponse:
        text = QStringLiteral("no HTTP response");
        break;
    case Kind::unsuccessfulHTTPStatusCode:
        text = QStringLiteral("unsuccessful HTTP status code");
        break;
    }
    // An emptyDataResponse without a message gives "empty response"; with the message "x" it gives
    // "empty response: x".
    return error.message.isEmpty() ? text : text + QStringLiteral(": ") + error.message;
}

QString describe(DownloadException error) {
    switch (error) {
    case DownloadException::responseDataMissing:
        return QStringLiteral("response data missing");
    case DownloadException::responseFailed:
        return QStringLiteral("response failed");
    case DownloadException::requestMissing:
        return QStringLiteral("request missing");
    case DownloadException::requestMissingPath:
        return QStringLiteral("request missing path");
    case DownloadException::requestMissingURL:
        return QStringLiteral("request missing URL");
    }
    // Reached only by a value outside the listed cases; the reason is then empty.
    return {};
}

QString describe(const PlatformError& error) {
    // The error's other text, such as "json" in MetricAPI.cpp, does not appear in the result.
    return error.message;
}

} // namespace

QString ErrorResponse::description() const {
    const QString reason = std::visit([](const auto& value) { return describe(value); }, error);
    // Code 415 with the reason "bad value" reads "415: bad value".
    return QString::number(code) + QStringLiteral(": ") + reason;
}

} // namespace quenmarkapi
