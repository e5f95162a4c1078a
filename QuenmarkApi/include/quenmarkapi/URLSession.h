#pragma once

#include <quenmarkapi/Headers.h>
#include <quenmarkapi/HTTPURLResponse.h>
#include <quenmarkapi/PlatformError.h>
#include <quenmarkapi/Progress.h>
#include <quenmarkapi/SessionDelegate.h>
#include <quenmarkapi/URLRequest.h>

#include <QByteArray>
#include <QList>
#include <QSslCertificate>

#include <functional>
#include <memory>
#include <optional>

namespace quenmarkapi {

/// How a session's requests go out.
struct URLSessionConfiguration {
    /// Sent with every request; a request's own field of the same name wins.
    Headers httpAdditionalHeaders;
    /// The trust anchors; the system's when none. Only tests replace them.
    std::optional<QList<QSslCertificate>> caCertificates;
};

/// One attempt's connection state: a network access manager of its own (no cache, an empty
/// cookie jar), living on the thread that makes the session, which needs an event loop. Every
/// call and callback happens on that thread.
class URLSession {
public:
    using TaskCompletion =
        std::function<void(std::optional<QByteArray> data, std::optional<HTTPURLResponse> response,
                           std::optional<PlatformError> error)>;

    URLSession(URLSessionConfiguration configuration, std::unique_ptr<SessionDelegate> delegate);
    ~URLSession();
    URLSession(const URLSession&) = delete;
    URLSession& operator=(const URLSession&) = delete;

    const URLSessionConfiguration& configuration() const;
    SessionDelegate& delegate();

    /// Starts `request` now; `completion` runs once on this thread. `progress` (may be null)
    /// follows the transfer. A status code with an HTTP error is a response, not an error.
    void dataTask(const URLRequest& request, std::shared_ptr<Progress> progress,
                  TaskCompletion completion);
    /// Lets running tasks finish, then frees the manager; no new task starts.
    void finishTasksAndInvalidate();
    bool isInvalidated() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace quenmarkapi
