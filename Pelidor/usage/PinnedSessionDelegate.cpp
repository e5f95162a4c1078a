/*
 * Compares a server's leaf certificate with a DER file on disk to decide whether a TLS connection
 * may go on. The path is stored at construction but the file is opened at each check, so a
 * replaced file counts from the next handshake.
 */
#include "usage/PinnedSessionDelegate.h"

#include <QFile>

namespace pelidor {

PinnedSessionDelegate::PinnedSessionDelegate(QString pinnedCertificateFile)
    : m_pinnedCertificateFile(std::move(pinnedCertificateFile)) {}

quenmarkapi::ChallengeAnswer
PinnedSessionDelegate::didReceiveChallenge(quenmarkapi::URLSession&,
                                           const quenmarkapi::AuthenticationChallenge&) {
    return {quenmarkapi::ChallengeDisposition::cancelAuthenticationChallenge, std::nullopt};
}

bool PinnedSessionDelegate::acceptServerTrust(const QSslConfiguration& configuration) {
    // Only the leaf (index 0 of the chain) is compared, never an intermediate.
    return matchesPin(configuration.peerCertificate(), m_pinnedCertificateFile);
}

bool PinnedSessionDelegate::matchesPin(const QSslCertificate& leaf,
                                       const QString& pinnedCertificateFile) {
    if (leaf.isNull() || pinnedCertificateFile.isEmpty())
        return false;
    QFile file(pinnedCertificateFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pinned = file.readAll();
    // The whole file must equal the DER bytes, so a PEM copy of the same certificate, or one
    // trailing newline, makes the check fail.
    return !pinned.isEmpty() && pinned == leaf.toDer();
}

} // namespace pelidor
