/*
 * Holds the process-wide settings for building requests and delivering their answers. They live in
 * one Settings object behind one mutex, and the getters hand out copies, so a caller can use its
 * value after the lock is gone. Each call locks by itself, so two calls in a row may see different
 * states. The response queue and the documents folder fall back to defaults while nothing is set.
 */
#include <quenmarkapi/QuenmarkApiAPI.h>

#include <quenmarkapi/URLSessionRequestBuilderFactory.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QStandardPaths>

#include <mutex>

namespace quenmarkapi {

namespace {

// The mutex is not recursive: code that holds it must not call another accessor, or it blocks
// itself.
struct Settings {
    std::mutex mutex;
    QString basePath;
    std::optional<URLCredential> credential;
    Headers customHeaders;
    std::shared_ptr<RequestBuilderFactory> factory =
        std::make_shared<URLSessionRequestBuilderFactory>();
    Executor apiResponseQueue;
    QString documentsDirectory;
};

Settings& settings() {
    static Settings instance;
    return instance;
}

void runOnApplicationThread(std::function<void()> task) {
    // Without an application there is no event loop to queue on.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        task();
        return;
    }
    // Queued even when the caller is already on the application's thread, so the task waits for
    // the event loop and does not run inside the caller.
    QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
}

} // namespace

QString QuenmarkApiAPI::basePath() {
    std::lock_guard lock(settings().mutex);
    return settings().basePath;
}

void QuenmarkApiAPI::setBasePath(const QString& path) {
    std::lock_guard lock(settings().mutex);
    settings().basePath = path;
}

QString QuenmarkApiAPI::basePathForHost(const QString& host) {
    return QStringLiteral("https://") + host + QStringLiteral("/api");
}

std::optional<URLCredential> QuenmarkApiAPI::credential() {
    std::lock_guard lock(settings().mutex);
    return settings().credential;
}

void QuenmarkApiAPI::setCredential(std::optional<URLCredential> credential) {
    std::lock_guard lock(settings().mutex);
    settings().credential = std::move(credential);
}

Headers QuenmarkApiAPI::customHeaders() {
    std::lock_guard lock(settings().mutex);
    return settings().customHeaders;
}

void QuenmarkApiAPI::setCustomHeaders(Headers headers) {
    std::lock_guard lock(settings().mutex);
    settings().customHeaders = std::move(headers);
}

std::shared_ptr<RequestBuilderFactory> QuenmarkApiAPI::requestBuilderFactory() {
    std::lock_guard lock(settings().mutex);
    return settings().factory;
}

void QuenmarkApiAPI::setRequestBuilderFactory(std::shared_ptr<RequestBuilderFactory> factory) {
    std::lock_guard lock(settings().mutex);
    // Stored as given, null included; requestBuilderFactory() has no fallback.
    settings().factory = std::move(factory);
}

Executor QuenmarkApiAPI::apiResponseQueue() {
    std::lock_guard lock(settings().mutex);
    // An empty executor counts as not set, so setting one brings the application-thread default
    // back.
    if (settings().apiResponseQueue)
        return settings().apiResponseQueue;
    return runOnApplicationThread;
}

void QuenmarkApiAPI::setApiResponseQueue(Executor executor) {
    std::lock_guard lock(settings().mutex);
    settings().apiResponseQueue = std::move(executor);
}

QString QuenmarkApiAPI::documentsDirectory() {
    std::lock_guard lock(settings().mutex);
    // An empty path likewise restores the platform's documents folder.
    if (!settings().documentsDirectory.isEmpty())
        return settings().documentsDirectory;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void QuenmarkApiAPI::setDocumentsDirectory(const QString& path) {
    std::lock_guard lock(settings().mutex);
    settings().documentsDirectory = path;
}

} // namespace quenmarkapi
