#pragma once

#include "usage/PinnedTransportOptions.h"

#include <quenmarkapi/SessionDelegate.h>

namespace pelidor {

/// A pinned session's callbacks: HTTP authentication is never answered, and a server whose
/// leaf certificate is not the pinned one is refused before anything of the request is sent.
class PinnedSessionDelegate final : public quenmarkapi::SessionDelegate {
public:
    explicit PinnedSessionDelegate(QString pinnedCertificateFile);

    quenmarkapi::ChallengeAnswer
    didReceiveChallenge(quenmarkapi::URLSession&,
                        const quenmarkapi::AuthenticationChallenge&) override;
    bool acceptServerTrust(const QSslConfiguration& configuration) override;

    /// Whether `leaf` is the certificate stored in DER at `pinnedCertificateFile`; a missing or
    /// unreadable file matches nothing.
    static bool matchesPin(const QSslCertificate& leaf, const QString& pinnedCertificateFile);

private:
    QString m_pinnedCertificateFile;
};

} // namespace pelidor
