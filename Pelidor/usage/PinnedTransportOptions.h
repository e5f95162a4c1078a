#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <optional>

namespace pelidor {

/// What the pinned transport accepts: the server's leaf certificate must equal, byte for byte,
/// the DER file `pinnedCertificateFile` (read anew at every handshake), after the system's TLS
/// check against `trustAnchors` (the system's when none; only tests replace them).
struct PinnedTransportOptions {
    QString pinnedCertificateFile;
    std::optional<QList<QSslCertificate>> trustAnchors;
};

} // namespace pelidor
