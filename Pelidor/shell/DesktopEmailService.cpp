/*
 * Hands feedback to the desktop's mail program by opening a mailto URL with recipient, subject and
 * body filled in. The result says whether the URL could be opened, not whether a mail was sent.
 */
#include "shell/DesktopEmailService.h"

#include <QDesktopServices>

namespace pelidor {

DesktopEmailService::DesktopEmailService(QString recipient, QString version)
    : m_recipient(std::move(recipient))
    , m_version(std::move(version)) {}

bool DesktopEmailService::sendFeedbackEmail(const QString& body) {
    return QDesktopServices::openUrl(feedbackMailto(m_recipient, m_version, body));
}

QUrl DesktopEmailService::feedbackMailto(const QString& recipient, const QString& version,
                                         const QString& body) {
    const QString subject =
        QStringLiteral("Feedback for Pelidor (V. ") + version + QLatin1Char(')');
    // Each part is encoded by itself, so that an `&` in the body does not start a new field: `a &
    // b` becomes `a%20%26%20b`.
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(recipient, "@") +
                               "?subject=" + QUrl::toPercentEncoding(subject) +
                               "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

} // namespace pelidor
