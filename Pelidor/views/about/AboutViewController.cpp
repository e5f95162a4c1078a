#include "views/about/AboutViewController.h"

#include "views/sheets/EmailService.h"
#include "views/widgets/ViewLocalization.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelidor {

// An empty `openDocument` is replaced by the desktop's opener, so openPDFResource() can call the
// member without testing it.
AboutViewController::AboutViewController(EmailService& emailService, QString resourceFolder,
                                         DocumentOpener openDocument, QWidget* parent)
    : QWidget(parent)
    , m_emailService(emailService)
    , m_resourceFolder(std::move(resourceFolder))
    , m_openDocument(openDocument ? std::move(openDocument) : DocumentOpener([](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    }))
    , m_copyrightTextField(new QLabel(this))
    , m_buildInfoTextField(new QLabel(this))
    , m_sendFeedbackButton(new QPushButton(this))
    , m_acknowledgementsButton(new QPushButton(this))
    , m_privacyPolicyButton(new QPushButton(this)) {
    auto* title = new QLabel(QStringLiteral("Pelidor"), this);
    QFont titleFont = title->font();
    // A 10 point default font gives a 16 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    for (QLabel* label : {title, m_copyrightTextField, m_buildInfoTextField}) {
        // Plain text keeps Qt from reading markup in the labels, whose contents come partly from
        // settings.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter);
    }
    setLocalizedKey(*m_sendFeedbackButton, "about_send_feedback_button");
    setLocalizedKey(*m_acknowledgementsButton, "about_acknowledgments_button");
    setLocalizedKey(*m_privacyPolicyButton, "about_privacy_policy_button");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->addWidget(title);
    layout->addWidget(m_copyrightTextField);
    layout->addWidget(m_buildInfoTextField);
    layout->addSpacing(12);
    for (QPushButton* button :
         {m_sendFeedbackButton, m_acknowledgementsButton, m_privacyPolicyButton})
        layout->addWidget(button);

    // With `this` as context object, Qt drops the connections when the screen is destroyed, so the
    // captured pointer is not used afterwards.
    connect(m_sendFeedbackButton, &QPushButton::clicked, this,
            [this] { m_emailService.sendFeedbackEmail(QString()); });
    connect(m_acknowledgementsButton, &QPushButton::clicked, this,
            [this] { openPDFResource(QStringLiteral("Acknowledgments")); });
    connect(m_privacyPolicyButton, &QPushButton::clicked, this,
            [this] { openPDFResource(QStringLiteral("PrivacyPolicy")); });
}

void AboutViewController::update(const AboutViewModel& model) {
    m_copyrightTextField->setText(model.copyrightText());
    m_buildInfoTextField->setText(QStringLiteral("Build Number: ") + model.buildNumber);
}

void AboutViewController::openPDFResource(const QString& name) {
    const QString path = QDir(m_resourceFolder).filePath(name + QStringLiteral(".pdf"));
    // A directory of that name is refused too, as isFile() holds only for files and links to
    // files.
    if (!QFileInfo(path).isFile())
        return;
    // The opener's result is dropped, so a document that cannot be opened gives no message here.
    m_openDocument(QUrl::fromLocalFile(path));
}

} // namespace pelidor
