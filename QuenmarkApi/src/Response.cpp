#include <quenmarkapi/Response.h>

#include <QStringDecoder>

namespace quenmarkapi {

namespace {

std::optional<QString> utf8Text(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

Response Response::make(const HTTPURLResponse& response, std::optional<ResponseBody> body) {
    Response result;
    result.statusCode = response.statusCode;
    for (const auto& [name, value] : response.headerFields) {
        auto nameText = utf8Text(name);
        auto valueText = utf8Text(value);
        if (nameText && valueText)
            result.header.insert_or_assign(*nameText, *valueText);
    }
    result.body = std::move(body);
    return result;
}

} // namespace quenmarkapi
