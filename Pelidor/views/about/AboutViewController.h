#pragma once

#include "views/about/AboutViewModel.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace pelidor {

class EmailService;

/// The about screen: the notice line, the version, and feedback, acknowledgements and privacy
/// policy. Main thread only.
class AboutViewController final : public QWidget {
    Q_OBJECT

public:
    /// Opens a document in the desktop's viewer; false when it could not.
    using DocumentOpener = std::function<bool(const QUrl&)>;

    /// `emailService` outlives the screen. `resourceFolder` holds "Acknowledgments.pdf" and
    /// "PrivacyPolicy.pdf"; `openDocument` is the desktop's by default.
    AboutViewController(EmailService& emailService, QString resourceFolder,
                        DocumentOpener openDocument = {}, QWidget* parent = nullptr);

    /// Shows the model's notice line and "Build Number: " with its version.
    void update(const AboutViewModel& model);
    /// Opens "<name>.pdf" of the resource folder; nothing when it is missing.
    void openPDFResource(const QString& name);

    QLabel& copyrightTextField() { return *m_copyrightTextField; }
    QLabel& buildInfoTextField() { return *m_buildInfoTextField; }
    QPushButton& sendFeedbackButton() { return *m_sendFeedbackButton; }
    QPushButton& acknowledgementsButton() { return *m_acknowledgementsButton; }
    QPushButton& privacyPolicyButton() { return *m_privacyPolicyButton; }

private:
    EmailService& m_emailService;
    QString m_resourceFolder;
    DocumentOpener m_openDocument;
    QLabel* m_copyrightTextField;
    QLabel* m_buildInfoTextField;
    QPushButton* m_sendFeedbackButton;
    QPushButton* m_acknowledgementsButton;
    QPushButton* m_privacyPolicyButton;
};

} // namespace pelidor
