/*
 * Writes parameters into the URL's query on a copy, leaving the request passed in unchanged.
 */
#include <quenmarkapi/URLEncoding.h>

#include <quenmarkapi/APIHelper.h>

#include <QUrlQuery>

namespace quenmarkapi {

ordalis::Result<URLRequest, UnderlyingError>
URLEncoding::encode(const URLRequest& request, const std::optional<Parameters>& parameters) const {
    URLRequest copy = request;
    if (!parameters)
        return copy;
    // Checked after the parameters: a request without them passes through even with no URL.
    if (!copy.url)
        return UnderlyingError(DownloadException::requestMissingURL);
    if (!copy.url->isValid() || parameters->isEmpty())
        return copy;
    auto items = APIHelper::mapValuesToQueryItems(*parameters);
    if (!items) {
        copy.url->setQuery(QString());
        return copy;
    }
    QUrlQuery query;
    // Encoded before joining, so "a&b" becomes "a%26b" and its "&" does not start a new item.
    for (const auto& [name, value] : *items)
        query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(name)),
                           QString::fromUtf8(QUrl::toPercentEncoding(value)));
    copy.url->setQuery(query);
    return copy;
}

} // namespace quenmarkapi
