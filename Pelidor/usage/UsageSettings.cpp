/*
 * Reads the usage settings from a QSettings store; a host made of blanks is trimmed to empty, so
 * sendsReports() is then false.
 */
#include "usage/UsageSettings.h"

#include <QSettings>

namespace pelidor {

UsageSettings UsageSettings::read(const QSettings& settings) {
    UsageSettings result;
    result.host = settings.value(QString::fromLatin1(hostKey)).toString().trimmed();
    result.enabled = settings.value(QString::fromLatin1(enabledKey), true).toBool();
    result.pinnedCertificate = settings.value(QString::fromLatin1(pinnedCertificateKey)).toString();
    return result;
}

} // namespace pelidor
