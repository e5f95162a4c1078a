/*
 * Gathers what one request needs and leaves the sending to subclasses.
 */
#include <quenmarkapi/RequestBuilder.h>

#include <quenmarkapi/QuenmarkApiAPI.h>

namespace quenmarkapi {

RequestBuilder::RequestBuilder(BodyKind bodyKind, QString method, QString URLString,
                               std::optional<Parameters> parameters, Headers headers)
    : m_headers(std::move(headers))
    , m_parameters(std::move(parameters))
    , m_method(std::move(method))
    , m_URLString(std::move(URLString))
    , m_bodyKind(bodyKind) {
    // The API-wide headers go in last, so they replace passed headers of the same name.
    RequestBuilder::addHeaders(QuenmarkApiAPI::customHeaders());
}

void RequestBuilder::addHeaders(const Headers& headers) {
    for (const auto& [name, value] : headers)
        m_headers[name] = value;
}

// Does nothing here, so the completion is not called; a sending subclass overrides it.
void RequestBuilder::execute(Executor, Completion) {}

RequestBuilder& RequestBuilder::addHeader(const QString& name, const QString& value) {
    // An empty value is skipped and leaves an earlier value standing.
    if (!value.isEmpty())
        m_headers[name] = value;
    return *this;
}

RequestBuilder& RequestBuilder::addCredential() {
    // Copied now: a later setCredential() does not reach this builder.
    m_credential = QuenmarkApiAPI::credential();
    return *this;
}

} // namespace quenmarkapi
