#pragma once

#include <quenmarkapi/Executor.h>
#include <quenmarkapi/Headers.h>
#include <quenmarkapi/URLCredential.h>

#include <QString>

#include <memory>
#include <optional>

namespace quenmarkapi {

class RequestBuilderFactory;

/// The client's configuration, shared by every request. Set at start-up, before any request;
/// each value is made on first use.
class QuenmarkApiAPI {
public:
    /// Prefix of every request's URL; empty until the application sets it from its host setting.
    static QString basePath();
    static void setBasePath(const QString& path);
    /// "https://<host>/api".
    static QString basePathForHost(const QString& host);

    static std::optional<URLCredential> credential();
    static void setCredential(std::optional<URLCredential> credential);

    /// Added to every builder's headers when it is made.
    static Headers customHeaders();
    static void setCustomHeaders(Headers headers);

    /// A `URLSessionRequestBuilderFactory` unless replaced.
    static std::shared_ptr<RequestBuilderFactory> requestBuilderFactory();
    static void setRequestBuilderFactory(std::shared_ptr<RequestBuilderFactory> factory);

    /// Where callers have results delivered; by default a queued call on the thread of the
    /// `QCoreApplication` (the main thread).
    static Executor apiResponseQueue();
    static void setApiResponseQueue(Executor executor);

    /// The folder downloaded files are stored below: the user's documents folder.
    static QString documentsDirectory();
    static void setDocumentsDirectory(const QString& path);
};

} // namespace quenmarkapi
