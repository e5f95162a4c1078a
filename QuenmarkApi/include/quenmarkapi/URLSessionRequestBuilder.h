#pragma once

#include <quenmarkapi/AuthenticationChallenge.h>
#include <quenmarkapi/HTTPMethod.h>
#include <quenmarkapi/ParameterEncoding.h>
#include <quenmarkapi/RequestBuilder.h>
#include <quenmarkapi/URLSession.h>

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace quenmarkapi {

/// The transport over one fresh `URLSession` per attempt. `execute` moves to the thread of
/// `apiResponseQueue`, where the session lives; the completion runs there once.
class URLSessionRequestBuilder : public RequestBuilder {
public:
    using ChallengeHandler =
        std::function<ChallengeAnswer(URLSession& session, const AuthenticationChallenge&)>;
    using RetryDecision = std::function<void(bool retry)>;
    using RetryHandler =
        std::function<void(std::optional<QByteArray> data, std::optional<HTTPURLResponse> response,
                           std::optional<PlatformError> error, RetryDecision)>;

    URLSessionRequestBuilder(BodyKind bodyKind, QString method, QString URLString,
                             std::optional<Parameters> parameters, Headers headers);

    const ChallengeHandler& taskDidReceiveChallenge() const { return m_taskDidReceiveChallenge; }
    void setTaskDidReceiveChallenge(ChallengeHandler handler) {
        m_taskDidReceiveChallenge = std::move(handler);
    }
    const RetryHandler& taskCompletionShouldRetry() const { return m_taskCompletionShouldRetry; }
    void setTaskCompletionShouldRetry(RetryHandler handler) {
        m_taskCompletionShouldRetry = std::move(handler);
    }

    void execute(Executor apiResponseQueue, Completion completion) override;

    virtual std::shared_ptr<URLSession> createURLSession();
    virtual std::optional<QString> formPartContentType(const QUrl& fileURL);
    virtual ordalis::Result<URLRequest, UnderlyingError>
    makeURLRequest(URLSession& session, HTTPMethod method, const ParameterEncoding& encoding,
                   const Headers& headers);
    /// Turns what came back into the result and calls `completion` once, synchronously.
    virtual void processRequestResponse(const URLRequest& request, std::optional<QByteArray> data,
                                        std::optional<HTTPURLResponse> response,
                                        std::optional<PlatformError> error,
                                        const Completion& completion);
    /// The builder's headers, then the client's custom headers over them.
    virtual Headers mergedHeaders() const;

protected:
    /// The first three rules of processing: transport error, no HTTP response, status; none
    /// when the response is a success.
    static std::optional<ErrorResponse> failureOf(const std::optional<QByteArray>& data,
                                                  const std::optional<HTTPURLResponse>& response,
                                                  const std::optional<PlatformError>& error);

private:
    void start(const Executor& apiResponseQueue, const Completion& completion);
    ordalis::Result<std::unique_ptr<ParameterEncoding>, UnderlyingError> encodingFor(HTTPMethod);
    static void finishSession(const QString& id);
    ordalis::Result<QUrl, UnderlyingError> storeDownload(const URLRequest& request,
                                                         const std::optional<QByteArray>& data,
                                                         const HTTPURLResponse& response) const;

    ChallengeHandler m_taskDidReceiveChallenge;
    RetryHandler m_taskCompletionShouldRetry;
};

} // namespace quenmarkapi
