/*
 * Carries a request from the builder's settings to the caller's completion. execute() moves to the
 * response queue, where start() picks an encoding, creates a session, builds the URLRequest and
 * sends it. The outcome passes an optional retry decision and returns through the queue to
 * processRequestResponse(), which makes a Response or an ErrorResponse of it. Each attempt has its
 * own session under a fresh id in liveSessions(), ended by finishSession(). Queued work holds the
 * builder by shared pointer, so a shared_ptr must own it before execute() is called.
 */
#include <quenmarkapi/URLSessionRequestBuilder.h>

#include <quenmarkapi/FormDataEncoding.h>
#include <quenmarkapi/FormURLEncoding.h>
#include <quenmarkapi/JSONDataEncoding.h>
#include <quenmarkapi/LiveSessions.h>
#include <quenmarkapi/QuenmarkApiAPI.h>
#include <quenmarkapi/URLEncoding.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUuid>

#include <atomic>

namespace quenmarkapi {

namespace {

// The default session's delegate: the builder's challenge hook, else its credential once.
class DefaultSessionDelegate final : public SessionDelegate {
public:
    DefaultSessionDelegate(std::optional<URLCredential> credential,
                           URLSessionRequestBuilder::ChallengeHandler handler)
        : m_credential(std::move(credential))
        , m_handler(std::move(handler)) {}

    ChallengeAnswer didReceiveChallenge(URLSession& session,
                                        const AuthenticationChallenge& challenge) override {
        // A handler takes over completely; the stored credential is then not consulted.
        if (m_handler)
            return m_handler(session, challenge);
        // A refused password comes back with a count of 1 and falls through to the cancel below,
        // so the same credential is not sent again and again.
        if (challenge.previousFailureCount == 0 && m_credential)
            return {ChallengeDisposition::useCredential, m_credential};
        return {ChallengeDisposition::cancelAuthenticationChallenge, std::nullopt};
    }

private:
    std::optional<URLCredential> m_credential;
    URLSessionRequestBuilder::ChallengeHandler m_handler;
};

// The 415 is set locally: no response goes with it, which tells it apart from a 415 sent by the
// server.
ErrorResponse requestNotBuilt(UnderlyingError error) {
    return ErrorResponse{415, std::nullopt, std::nullopt, std::move(error)};
}

bool isDotSegment(const QString& segment) {
    return segment == QLatin1String(".") || segment == QLatin1String("..");
}

// The name a "Content-Disposition" value gives ("attachment; filename=\"a.txt\""), if any.
std::optional<QString> downloadFileName(const QByteArray& disposition) {
    const QString text = QString::fromUtf8(disposition);
    for (const QString& item : text.split(QLatin1Char(';'))) {
        if (!item.contains(QLatin1String("filename=")))
            continue;
        QString name = item;
        // From the item ' filename="a.txt"' the 9 characters of "filename=" go, then the quotes,
        // then the blank, leaving a.txt.
        name.remove(name.indexOf(QLatin1String("filename=")), 9);
        name.remove(QLatin1Char('"'));
        name = name.trimmed();
        // "dir/a.txt" becomes "a.txt". Without a slash lastIndexOf() gives -1, so mid(0) keeps the
        // whole name.
        name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        if (name.isEmpty())
            return std::nullopt;
        return name;
    }
    return std::nullopt;
}

} // namespace

URLSessionRequestBuilder::URLSessionRequestBuilder(BodyKind bodyKind, QString method,
                                                   QString URLString,
                                                   std::optional<Parameters> parameters,
                                                   Headers headers)
    : RequestBuilder(bodyKind, std::move(method), std::move(URLString), std::move(parameters),
                     std::move(headers)) {}

void URLSessionRequestBuilder::execute(Executor apiResponseQueue, Completion completion) {
    auto self = std::static_pointer_cast<URLSessionRequestBuilder>(shared_from_this());
    // The session's manager lives on the queue's thread, which has the event loop.
    apiResponseQueue(
        [self, apiResponseQueue, completion] { self->start(apiResponseQueue, completion); });
}

void URLSessionRequestBuilder::start(const Executor& apiResponseQueue,
                                     const Completion& completion) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto fail = [&](UnderlyingError error) {
        // Posted to the queue like a normal outcome. The inner lambda copies what it needs because
        // it may run after start() has returned. Failures from before the session exists also come
        // here; finishSession() then finds none to end.
        apiResponseQueue([id, completion, error] {
            finishSession(id);
            completion(requestNotBuilt(error));
        });
    };
    // An unknown method or media type fails the request; nothing is connected.
    auto method = httpMethodFromRawValue(m_method);
    if (!method)
        return fail(PlatformError{QStringLiteral("request"),
                                  QStringLiteral("unsupported HTTP method - ") + m_method});
    auto encoding = encodingFor(*method);
    if (!encoding)
        return fail(encoding.error());

    std::shared_ptr<URLSession> session = createURLSession();
    // Registered before the request is built, so that a failure there can end the session too. The
    // completion below captures the id and not the session, which it later looks up here.
    liveSessions().set(id, session);
    auto request = makeURLRequest(*session, *method, *encoding.value(), m_headers);
    if (!request)
        return fail(request.error());

    std::shared_ptr<Progress> progress;
    // The caller gets the object before the task starts, so it can watch from the first update.
    if (m_onProgressReady) {
        progress = std::make_shared<Progress>();
        m_onProgressReady(progress);
    }
    auto self = std::static_pointer_cast<URLSessionRequestBuilder>(shared_from_this());
    URLRequest sent = request.value();
    session->dataTask(
        sent, progress,
        [self, sent, id, apiResponseQueue, completion](std::optional<QByteArray> data,
                                                       std::optional<HTTPURLResponse> response,
                                                       std::optional<PlatformError> error) {
            // Everything is captured by copy, since the queue may run this after the task's
            // callback has returned. The session ends after processRequestResponse(), so it is
            // still registered while the completion runs.
            auto deliver = [=] {
                apiResponseQueue([=] {
                    self->processRequestResponse(sent, data, response, error, completion);
                    finishSession(id);
                });
            };
            if (!self->m_taskCompletionShouldRetry)
                return deliver();
            // The hook may answer later or more than once; the first answer counts. The flag is
            // shared because it must outlive this callback and be the same one in all copies of
            // the lambda.
            auto decided = std::make_shared<std::atomic<bool>>(false);
            self->m_taskCompletionShouldRetry(data, response, error, [=](bool retry) {
                if (decided->exchange(true))
                    return;
                if (!retry)
                    return deliver();
                // The old session ends first; execute() then starts over with a new id and
                // session. No attempts are counted here, so it is the hook that has to stop a
                // request that keeps failing.
                finishSession(id);
                self->execute(apiResponseQueue, completion);
            });
        });
}

ordalis::Result<std::unique_ptr<ParameterEncoding>, UnderlyingError>
URLSessionRequestBuilder::encodingFor(HTTPMethod method) {
    // These two carry their parameters in the URL's query, so Content-Type plays no part in the
    // choice.
    if (method == HTTPMethod::get || method == HTTPMethod::head)
        return std::unique_ptr<ParameterEncoding>(std::make_unique<URLEncoding>());
    auto found = m_headers.find(QStringLiteral("Content-Type"));
    const QString contentType =
        found != m_headers.end() ? found->second : QStringLiteral("application/json");
    // The whole value is compared: "application/json; charset=utf-8" matches no branch and ends as
    // an unsupported media type.
    if (contentType == QLatin1String("application/json"))
        return std::unique_ptr<ParameterEncoding>(std::make_unique<JSONDataEncoding>());
    if (contentType == QLatin1String("multipart/form-data")) {
        // The encoding holds the builder weakly and so does not keep it alive; once the builder is
        // gone, a part simply gets no content type.
        std::weak_ptr<RequestBuilder> weak = weak_from_this();
        return std::unique_ptr<ParameterEncoding>(std::make_unique<FormDataEncoding>(
            [weak](const QUrl& fileURL) -> std::optional<QString> {
                auto builder = std::static_pointer_cast<URLSessionRequestBuilder>(weak.lock());
                return builder ? builder->formPartContentType(fileURL) : std::nullopt;
            }));
    }
    if (contentType == QLatin1String("application/x-www-form-urlencoded"))
        return std::unique_ptr<ParameterEncoding>(std::make_unique<FormURLEncoding>());
    return UnderlyingError(PlatformError{
        QStringLiteral("request"), QStringLiteral("unsupported media type - ") + contentType});
}

void URLSessionRequestBuilder::finishSession(const QString& id) {
    // The local pointer keeps the session alive through the call; clearing the entry comes after.
    if (auto session = liveSessions().get(id))
        (*session)->finishTasksAndInvalidate();
    liveSessions().set(id, std::nullopt);
}

std::shared_ptr<URLSession> URLSessionRequestBuilder::createURLSession() {
    URLSessionConfiguration configuration;
    configuration.httpAdditionalHeaders = mergedHeaders();
    return std::make_shared<URLSession>(
        std::move(configuration),
        std::make_unique<DefaultSessionDelegate>(m_credential, m_taskDidReceiveChallenge));
}

std::optional<QString> URLSessionRequestBuilder::formPartContentType(const QUrl&) {
    return std::nullopt;
}

ordalis::Result<URLRequest, UnderlyingError> URLSessionRequestBuilder::makeURLRequest(
    URLSession&, HTTPMethod method, const ParameterEncoding& encoding, const Headers& headers) {
    const QUrl url(m_URLString, QUrl::StrictMode);
    // A relative address such as "/pets/1" parses as valid but has no scheme or host to connect
    // to.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return UnderlyingError(DownloadException::requestMissingURL);
    URLRequest request;
    request.url = url;
    request.timeoutInterval = std::chrono::seconds(60);
    request.httpMethod = rawValue(method);
    for (const auto& [name, value] : headers)
        request.setValue(name, value);
    // Applied second, so an API-wide header also wins over the headers passed in.
    for (const auto& [name, value] : mergedHeaders())
        request.setValue(name, value);
    // The encoding comes last and works on a request that already has its headers.
    return encoding.encode(request, m_parameters);
}

std::optional<ErrorResponse>
URLSessionRequestBuilder::failureOf(const std::optional<QByteArray>& data,
                                    const std::optional<HTTPURLResponse>& response,
                                    const std::optional<PlatformError>& error) {
    using Kind = DecodableRequestBuilderError::Kind;
    // The order matters: a broken transfer may still have a status, and the transport error is
    // then reported as -1. No error and no response gives -2; otherwise an unsuccessful status,
    // such as 404, is passed on as the code.
    if (error)
        return ErrorResponse{-1, data, response, *error};
    if (!response)
        return ErrorResponse{-2, data, response,
                             DecodableRequestBuilderError{Kind::nilHTTPResponse, {}}};
    if (!isStatusCodeSuccessful(response->statusCode))
        return ErrorResponse{response->statusCode, data, response,
                             DecodableRequestBuilderError{Kind::unsuccessfulHTTPStatusCode, {}}};
    return std::nullopt;
}

void URLSessionRequestBuilder::processRequestResponse(const URLRequest& request,
                                                      std::optional<QByteArray> data,
                                                      std::optional<HTTPURLResponse> response,
                                                      std::optional<PlatformError> error,
                                                      const Completion& completion) {
    // Past this point response is set, which the dereferences below rely on.
    if (auto failure = failureOf(data, response, error))
        return completion(std::move(*failure));
    switch (m_bodyKind) {
    case BodyKind::text: {
        QStringDecoder decoder(QStringDecoder::Utf8);
        // Decoding must precede hasError(). A body that is not valid UTF-8 gives an empty text but
        // still counts as a success, as does a missing one.
        QString text = decoder.decode(data.value_or(QByteArray()));
        return completion(Response::make(*response, decoder.hasError() ? QString() : text));
    }
    case BodyKind::file: {
        auto stored = storeDownload(request, data, *response);
        if (!stored)
            return completion(ErrorResponse{400, data, response, stored.error()});
        return completion(Response::make(*response, stored.value()));
    }
    case BodyKind::bytes:
        return completion(
            Response::make(*response, data ? std::optional<ResponseBody>(*data) : std::nullopt));
    // A decoded body is parsed by URLSessionDecodableRequestBuilder, which overrides this method;
    // here the kind gives no body.
    case BodyKind::none:
    case BodyKind::decoded:
        return completion(Response::make(*response, std::nullopt));
    }
}

// Saves the body under the documents folder along the URL's path. The path /files/7 gives files/7;
// with a Content-Disposition name of a.txt it gives files/7/a.txt, the name being one more
// segment.
ordalis::Result<QUrl, UnderlyingError>
URLSessionRequestBuilder::storeDownload(const URLRequest& request,
                                        const std::optional<QByteArray>& data,
                                        const HTTPURLResponse& response) const {
    if (!data)
        return UnderlyingError(DownloadException::responseDataMissing);
    const QString documents = QuenmarkApiAPI::documentsDirectory();
    if (!request.url)
        return UnderlyingError(DownloadException::requestMissingURL);
    QString path = request.url->path();
    if (path.isEmpty())
        return UnderlyingError(DownloadException::requestMissingPath);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    // Server and URL choose these names: nothing may lead outside the documents folder.
    const QStringList segments = path.split(QLatin1Char('/'));
    if (std::any_of(segments.begin(), segments.end(), isDotSegment))
        return UnderlyingError(DownloadException::requestMissingPath);
    if (response.has("Content-Disposition")) {
        if (auto name = downloadFileName(response.value("Content-Disposition"))) {
            if (isDotSegment(*name))
                return UnderlyingError(DownloadException::requestMissingPath);
            path += QLatin1Char('/') + *name;
        }
    }
    const QString filePath = QDir(documents).filePath(path);
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return UnderlyingError(PlatformError{
            QStringLiteral("file"), QStringLiteral("cannot create the folder of ") + filePath});
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed or short
    // write leaves an existing file as it was.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(*data) != data->size() || !file.commit())
        return UnderlyingError(PlatformError{QStringLiteral("file"), file.errorString()});
    return QUrl::fromLocalFile(filePath);
}

// The API-wide headers are read again at sending time, so ones set after the builder was
// constructed still count. They replace the builder's own of the same name, including those added
// with addHeader().
Headers URLSessionRequestBuilder::mergedHeaders() const {
    Headers merged = m_headers;
    for (const auto& [name, value] : QuenmarkApiAPI::customHeaders())
        merged[name] = value;
    return merged;
}

} // namespace quenmarkapi
