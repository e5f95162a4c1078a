#pragma once

#include <quenmarkapi/AuthenticationChallenge.h>

#include <QSslConfiguration>

namespace quenmarkapi {

class URLSession;

/// The callbacks of one URL session, on the session's thread. The defaults answer nothing and
/// accept every server that passed the TLS check.
class SessionDelegate {
public:
    virtual ~SessionDelegate() = default;
    /// HTTP authentication of one task; the default handling sends no credential.
    virtual ChallengeAnswer didReceiveChallenge(URLSession&, const AuthenticationChallenge&) {
        return {ChallengeDisposition::performDefaultHandling, std::nullopt};
    }
    /// The TLS handshake has passed the system's check; nothing of the request is sent yet.
    /// False ends the request as a transport error.
    virtual bool acceptServerTrust(const QSslConfiguration&) { return true; }
};

} // namespace quenmarkapi
