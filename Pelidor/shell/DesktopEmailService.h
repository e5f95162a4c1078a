#pragma once

#include "views/sheets/EmailService.h"

#include <QUrl>

namespace pelidor {

/// Feedback e-mail through the desktop's mail handler (a mailto: URL).
class DesktopEmailService final : public EmailService {
public:
    /// `recipient` is the setting "feedback/recipient"; `version` the build's short version.
    DesktopEmailService(QString recipient, QString version);

    bool sendFeedbackEmail(const QString& body) override;

    /// "mailto:<recipient>?subject=Feedback for Pelidor (V. <version>)&body=<body>", every
    /// reserved character of subject and body percent-encoded, so nothing in the body adds a
    /// field ("&cc=" stays text).
    static QUrl feedbackMailto(const QString& recipient, const QString& version,
                               const QString& body);

private:
    QString m_recipient;
    QString m_version;
};

} // namespace pelidor
