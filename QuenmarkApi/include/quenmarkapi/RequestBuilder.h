#pragma once

#include <quenmarkapi/BodyKind.h>
#include <quenmarkapi/ErrorResponse.h>
#include <quenmarkapi/Executor.h>
#include <quenmarkapi/Headers.h>
#include <quenmarkapi/Parameters.h>
#include <quenmarkapi/Progress.h>
#include <quenmarkapi/Response.h>
#include <quenmarkapi/URLCredential.h>

#include <ordalis/support/Result.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quenmarkapi {

/// One request: method, URL, parameters and headers, fixed when made. Transports derive from
/// it and override `execute`. Used by one thread at a time; made through a factory as a
/// `std::shared_ptr` (a running request keeps its builder).
class RequestBuilder : public std::enable_shared_from_this<RequestBuilder> {
public:
    using Result = ordalis::Result<Response, ErrorResponse>;
    using Completion = std::function<void(Result)>;
    using ProgressReady = std::function<void(std::shared_ptr<const Progress>)>;

    /// Stores the values, then adds `QuenmarkApiAPI::customHeaders()`, which replace headers of
    /// the same name.
    RequestBuilder(BodyKind bodyKind, QString method, QString URLString,
                   std::optional<Parameters> parameters, Headers headers);
    virtual ~RequestBuilder() = default;
    RequestBuilder(const RequestBuilder&) = delete;
    RequestBuilder& operator=(const RequestBuilder&) = delete;

    const std::optional<URLCredential>& credential() const { return m_credential; }
    const Headers& headers() const { return m_headers; }
    const ProgressReady& onProgressReady() const { return m_onProgressReady; }
    void setOnProgressReady(ProgressReady callback) { m_onProgressReady = std::move(callback); }
    const std::optional<Parameters>& parameters() const { return m_parameters; }
    const QString& method() const { return m_method; }
    const QString& URLString() const { return m_URLString; }
    BodyKind bodyKind() const { return m_bodyKind; }

    /// Sets each pair, replacing values of the same name.
    virtual void addHeaders(const Headers& headers);
    /// Runs the request and calls `completion` once, through `apiResponseQueue`. The base does
    /// nothing.
    virtual void execute(Executor apiResponseQueue, Completion completion);
    /// Sets the header only when `value` is not empty.
    RequestBuilder& addHeader(const QString& name, const QString& value);
    /// Copies `QuenmarkApiAPI::credential()`.
    RequestBuilder& addCredential();

protected:
    std::optional<URLCredential> m_credential;
    Headers m_headers;
    std::optional<Parameters> m_parameters;
    QString m_method;
    QString m_URLString;
    ProgressReady m_onProgressReady;
    BodyKind m_bodyKind;
};

} // namespace quenmarkapi
