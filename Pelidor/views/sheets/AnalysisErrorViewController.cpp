/*
 * Builds the sheet for a run with errors and passes the user's choice on. `setErrorViewModel` only
 * stores the model and `updateView` copies it into the widgets; the show event calls the latter,
 * so a model set on a visible sheet needs its own `updateView` call to appear. Cancel and Continue
 * go to the delegate and do not close the sheet here, while Send Feedback hands the mail service a
 * body made from the stored model.
 */
#include "views/sheets/AnalysisErrorViewController.h"

#include "views/sheets/AnalysisErrorViewDelegate.h"
#include "views/sheets/EmailService.h"
#include "views/widgets/ViewLocalization.h"

#include "support/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelidor {

AnalysisErrorViewController::AnalysisErrorViewController(EmailService& emailService,
                                                         QWidget* parent)
    : QWidget(parent)
    , m_emailService(emailService)
    , m_titleLabel(new QLabel(this))
    , m_textView(new QPlainTextEdit(this))
    , m_mailMessage(new QLabel(this))
    , m_cancelButton(new QPushButton(this))
    , m_continueButton(new QPushButton(this))
    , m_sendFeedbackButton(new QPushButton(this)) {
    // Texts come from the project and the analyser: always plain text.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    QFont titleFont = m_titleLabel->font();
    titleFont.setBold(true);
    m_titleLabel->setFont(titleFont);
    m_textView->setReadOnly(true);
    m_mailMessage->setTextFormat(Qt::PlainText);
    setLocalizedKey(*m_mailMessage, "feedback_no_mail_application");
    // Stays hidden until a feedback request fails.
    m_mailMessage->hide();
    setLocalizedKey(*m_cancelButton, "analysis_error_cancel_button");
    setLocalizedKey(*m_continueButton, "analysis_error_continue_button");
    setLocalizedKey(*m_sendFeedbackButton, "analysis_error_send_feedback_button");
    // Enter presses a default button only inside a dialog window.
    m_continueButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sendFeedbackButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_continueButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_titleLabel);
    // The stretch gives the details all the spare height when the sheet grows.
    layout->addWidget(m_textView, 1);
    layout->addWidget(m_mailMessage);
    layout->addLayout(buttons);
    resize(560, 360);

    // The delegate is looked up at the click, not at connection time, so it may be set, changed or
    // cleared after construction. Without one the click does nothing and the sheet stays.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        if (m_delegate)
            m_delegate->cancelAnalysis();
    });
    connect(m_continueButton, &QPushButton::clicked, this, [this] {
        if (m_delegate)
            m_delegate->continueAnalysis();
    });
    connect(m_sendFeedbackButton, &QPushButton::clicked, this,
            &AnalysisErrorViewController::sendFeedback);
}

void AnalysisErrorViewController::setErrorViewModel(AnalysisErrorViewModel model) {
    m_errorViewModel = std::move(model);
}

void AnalysisErrorViewController::updateView() {
    // Without a model the widgets keep what they had, including Continue's visibility.
    if (!m_errorViewModel)
        return;
    m_titleLabel->setText(QString::fromStdString(m_errorViewModel->titleText));
    m_textView->setPlainText(QString::fromStdString(m_errorViewModel->detailText));
    m_continueButton->setVisible(m_errorViewModel->continuePossible);
}

void AnalysisErrorViewController::showEvent(QShowEvent* event) {
    // Fills the texts before the base class handles the event, so a model stored while the sheet
    // was hidden is in place when it appears.
    updateView();
    QWidget::showEvent(event);
}

// Static and free of widgets, so it depends on the model alone. Details of "x" give five lines:
// the heading, the rule, "x", the rule and the request. Without a model the third line is empty,
// but the frame stays the same.
QString
AnalysisErrorViewController::feedbackBody(const std::optional<AnalysisErrorViewModel>& model) {
    const QString rule = QStringLiteral("--------------------");
    return QStringLiteral("Analysis error:\n") + rule + QLatin1Char('\n') +
           (model ? QString::fromStdString(model->detailText) : QString()) + QLatin1Char('\n') +
           rule + QStringLiteral("\nPlease provide additional information about the problem:");
}

// The result sets the message both ways: a failed request shows it and a later successful one
// hides it again.
void AnalysisErrorViewController::sendFeedback() {
    // The sheet stays open either way; without a mail application it says so.
    m_mailMessage->setVisible(!m_emailService.sendFeedbackEmail(feedbackBody(m_errorViewModel)));
}

} // namespace pelidor
