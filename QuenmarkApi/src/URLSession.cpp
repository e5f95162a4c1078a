/*
 * Sends requests through a QNetworkAccessManager and reports body, response and error to a
 * completion. dataTask() wires the reply's signals and counts it as running; the finished handler
 * collects the outcome, lowers the count and then calls the completion. Server trust and login
 * challenges are put to the delegate. finishTasksAndInvalidate() refuses new tasks but lets
 * running ones complete, and the manager goes with the last of them. Destroying the session
 * instead drops running replies without calling their completions.
 */
#include <quenmarkapi/URLSession.h>

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace quenmarkapi {

namespace {

constexpr const char* failureCountProperty = "quenmarkapiChallengeFailures";

// Errors below the HTTP layer (connection, TLS, time-out, cancelled, proxy) are transport
// failures even when a status line had arrived; the rest are the status's own errors.
bool isTransportError(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QNetworkRequest makeNetworkRequest(const URLRequest& request,
                                   const URLSessionConfiguration& configuration) {
    // The URL must be set; dataTask() checks it before coming here.
    QNetworkRequest networkRequest(*request.url);
    networkRequest.setTransferTimeout(
        static_cast<int>(std::chrono::milliseconds(request.timeoutInterval).count()));
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Manual keeps the manager's cookie jar out of it: no stored cookies are sent and received
    // ones are not saved.
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute,
                                QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute,
                                QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : configuration.httpAdditionalHeaders)
        if (!request.value(name))
            networkRequest.setRawHeader(name.toUtf8(), value.toUtf8());
    for (const auto& [name, value] : request.headerFields)
        networkRequest.setRawHeader(name.toUtf8(), value.toUtf8());
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (configuration.caCertificates)
        tls.setCaCertificates(*configuration.caCertificates);
    networkRequest.setSslConfiguration(tls);
    return networkRequest;
}

} // namespace

struct URLSession::Private {
    URLSessionConfiguration configuration;
    std::unique_ptr<SessionDelegate> delegate;
    QNetworkAccessManager* manager = nullptr;
    int runningTasks = 0;
    bool invalidated = false;

    // Called when a task ends and when the session is invalidated; whichever comes last releases
    // the manager. It may run inside a signal of a reply the manager owns, so deletion is left to
    // the event loop.
    void releaseManagerWhenIdle() {
        if (!invalidated || runningTasks > 0 || !manager)
            return;
        manager->disconnect();
        manager->deleteLater();
        manager = nullptr;
    }
};

URLSession::URLSession(URLSessionConfiguration configuration,
                       std::unique_ptr<SessionDelegate> delegate)
    : d(std::make_unique<Private>()) {
    d->configuration = std::move(configuration);
    // A missing delegate is replaced by the base class, so the handlers and delegate() can
    // dereference it unchecked.
    d->delegate = delegate ? std::move(delegate) : std::make_unique<SessionDelegate>();
    d->manager = new QNetworkAccessManager();
    Private* state = d.get();
    QObject::connect(
        d->manager, &QNetworkAccessManager::authenticationRequired, d->manager,
        [this, state](QNetworkReply* reply, QAuthenticator* authenticator) {
            // An unset property reads as 0, so a reply's first challenge reports 0 failures and
            // its second reports 1. The delegate needs this to stop offering a refused password.
            const int failures = reply->property(failureCountProperty).toInt();
            reply->setProperty(failureCountProperty, failures + 1);
            AuthenticationChallenge challenge{reply->url(), authenticator->realm(), failures};
            auto [disposition, credential] = state->delegate->didReceiveChallenge(*this, challenge);
            // Leaving the authenticator empty ends the request with its 401.
            if (disposition == ChallengeDisposition::useCredential && credential) {
                authenticator->setUser(credential->user);
                authenticator->setPassword(credential->password);
            }
        });
}

URLSession::~URLSession() {
    // releaseManagerWhenIdle() has already disposed of the manager.
    if (!d->manager)
        return;
    // Replies still running are dropped: no callback reaches this freed state.
    for (QNetworkReply* reply : d->manager->findChildren<QNetworkReply*>())
        reply->disconnect();
    d->manager->disconnect();
    d->manager->deleteLater();
}

const URLSessionConfiguration& URLSession::configuration() const {
    return d->configuration;
}

SessionDelegate& URLSession::delegate() {
    return *d->delegate;
}

bool URLSession::isInvalidated() const {
    return d->invalidated;
}

void URLSession::dataTask(const URLRequest& request, std::shared_ptr<Progress> progress,
                          TaskCompletion completion) {
    // The completion runs here, before dataTask() returns, and the running count stays untouched.
    if (d->invalidated || !d->manager || !request.url) {
        completion(std::nullopt, std::nullopt,
                   PlatformError{QStringLiteral("network"), QStringLiteral("session invalidated")});
        return;
    }
    QNetworkReply* reply = d->manager->sendCustomRequest(
        makeNetworkRequest(request, d->configuration), request.httpMethod.toLatin1(),
        request.httpBody.value_or(QByteArray()));
    ++d->runningTasks;
    Private* state = d.get();
    QObject::connect(reply, &QNetworkReply::encrypted, reply, [state, reply] {
        // Aborting ends the reply as cancelled, which counts as a transport error, so the
        // completion is still called.
        if (!state->delegate->acceptServerTrust(reply->sslConfiguration()))
            reply->abort();
    });
    if (progress) {
        // One handler serves both directions, so download counts overwrite the upload's. The total
        // is -1 while Qt does not know the size.
        auto update = [progress](qint64 done, qint64 total) {
            progress->completedUnitCount = done;
            progress->totalUnitCount = total;
        };
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, update);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, update);
    }
    QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply, completion] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError code = reply->error();
        std::optional<HTTPURLResponse> response;
        if (status.isValid()) {
            HTTPURLResponse received;
            received.statusCode = status.toInt();
            received.url = reply->url();
            for (const auto& pair : reply->rawHeaderPairs())
                received.headerFields.emplace_back(pair.first, pair.second);
            response = std::move(received);
        }
        std::optional<PlatformError> error;
        // A 404 sets a reply error, but from the content range and with a status, so error stays
        // empty and the caller judges the status. A host not found has no status and becomes a
        // PlatformError.
        if (isTransportError(code) || (code != QNetworkReply::NoError && !response))
            error = PlatformError{QStringLiteral("network"), reply->errorString()};
        std::optional<QByteArray> data;
        const QByteArray bytes = reply->isOpen() ? reply->readAll() : QByteArray();
        // An answer without a body gives an empty array; nullopt means that neither a status nor
        // bytes arrived.
        if (response || !bytes.isEmpty())
            data = bytes;
        reply->disconnect();
        reply->deleteLater();
        // Lowered before the completion: if that invalidates the session, the count is right and
        // the manager can be released at once.
        --state->runningTasks;
        state->releaseManagerWhenIdle();
        // The completion may end this session; nothing of it is touched afterwards.
        TaskCompletion done = completion;
        done(std::move(data), std::move(response), std::move(error));
    });
}

void URLSession::finishTasksAndInvalidate() {
    d->invalidated = true;
    d->releaseManagerWhenIdle();
}

} // namespace quenmarkapi
