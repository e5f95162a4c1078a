/*
 * Writes parameters as a percent-encoded form body that replaces the one the request had. With
 * nothing to send the body stays, but a missing Content-Type is still filled in.
 */
#include <quenmarkapi/FormURLEncoding.h>

#include <quenmarkapi/APIHelper.h>

namespace quenmarkapi {

ordalis::Result<URLRequest, UnderlyingError>
FormURLEncoding::encode(const URLRequest& request,
                        const std::optional<Parameters>& parameters) const {
    URLRequest copy = request;
    auto items = APIHelper::mapValuesToQueryItems(parameters.value_or(Parameters()));
    if (!copy.value(QStringLiteral("Content-Type")))
        copy.setValue(QStringLiteral("Content-Type"),
                      QStringLiteral("application/x-www-form-urlencoded"));
    if (!items)
        return copy;
    QByteArray body;
    for (const auto& [name, value] : *items) {
        if (!body.isEmpty())
            body += '&';
        // Encoding both sides keeps separators unambiguous: "a b" with "c&d" becomes a%20b=c%26d.
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    copy.httpBody = body;
    return copy;
}

} // namespace quenmarkapi
