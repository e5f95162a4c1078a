#pragma once

#include <QString>

class QSettings;

namespace pelidor {

/// What the user and the installation say about usage reports: a report goes out only when a
/// host is configured ("usage/host", empty by default) and reports are enabled ("usage/enabled",
/// on by default). The pinned certificate's DER file is "usage/pinnedCertificate".
struct UsageSettings {
    static constexpr const char* hostKey = "usage/host";
    static constexpr const char* enabledKey = "usage/enabled";
    static constexpr const char* pinnedCertificateKey = "usage/pinnedCertificate";

    QString host;
    bool enabled = true;
    QString pinnedCertificate;

    bool sendsReports() const { return enabled && !host.isEmpty(); }

    static UsageSettings read(const QSettings& settings);
};

} // namespace pelidor
