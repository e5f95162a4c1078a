/*
 * Builds a Response from an HTTP answer, turning its header bytes into text.
 */
#include <quenmarkapi/Response.h>

#include <ordalis/support/Utf8Scalar.h>

namespace quenmarkapi {

namespace {

std::optional<QString> utf8Text(const QByteArray& bytes) {
    // fromUtf8() would put replacement characters for bad bytes instead of failing, hence the
    // check first.
    if (!ordalis::isWellFormedUtf8(std::string_view(bytes.constData(), bytes.size())))
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

} // namespace

Response Response::make(const HTTPURLResponse& response, std::optional<ResponseBody> body) {
    Response result;
    result.statusCode = response.statusCode;
    for (const auto& [name, value] : response.headerFields) {
        auto nameText = utf8Text(name);
        auto valueText = utf8Text(value);
        // A pair with either half malformed is dropped; of repeated names the last stays.
        if (nameText && valueText)
            result.header.insert_or_assign(*nameText, *valueText);
    }
    result.body = std::move(body);
    return result;
}

} // namespace quenmarkapi
