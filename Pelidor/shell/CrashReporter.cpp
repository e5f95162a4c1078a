/*
 * Turns what is known of a crash into a dialog and, if the user agrees, a feedback e-mail. The
 * public calls feed one another: the stored entry is parsed into a location, the location becomes
 * two texts, and `showAlert` queues the dialog with them. The alert runner is passed in, so the
 * message box can be replaced without changing this path.
 */
#include "shell/CrashReporter.h"

#include "shell/CrashEntry.h"

#include "support/Localization.h"
#include "support/MainQueue.h"
#include "views/sheets/EmailService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pelidor {

namespace {

const QString notAvailable = QStringLiteral("N/A");

} // namespace

CrashReporter::CrashReporter(const CrashEntry& entry, EmailService& emailService,
                             MainQueue& mainQueue, AlertRunner runAlert)
    : m_entry(entry)
    , m_emailService(emailService)
    , m_mainQueue(mainQueue)
    , m_runAlert(std::move(runAlert)) {}

std::optional<ordalis::Location> CrashReporter::currentLocation() const {
    return m_entry.currentLocation();
}

void CrashReporter::showCrashDialog() const {
    showCrashDialogForEntry(m_entry.previousEntryText());
}

// An entry that cannot be parsed is no error for the caller: the general text then serves as both
// dialog text and mail text.
void CrashReporter::showCrashDialogForEntry(std::string_view entryText) const {
    const auto location = ordalis::Location::fromJsonText(entryText);
    if (location.ok()) {
        showCrashDialog(location.value());
        return;
    }
    const QString text = trText("crash_dialog_unknown_error_text");
    showAlert(text, text);
}

void CrashReporter::showCrashDialog(const ordalis::Location& location) const {
    // File and line are checked separately, so a location with `Cart.swift` and no line shows the
    // name beside "N/A".
    const QString file =
        location.filename ? QString::fromStdString(*location.filename) : notAvailable;
    const QString line = location.line ? QString::number(*location.line) : notAvailable;
    showAlert(trText("crash_dialog_analysis_error_text", file, line),
              trText("crash_dialog_analysis_mail_text", file, line));
}

// Returns before the dialog appears. The queued function copies the runner and both texts and
// refers to the e-mail service directly, so it does not use the reporter itself, but the service
// must still exist when it runs.
void CrashReporter::showAlert(const QString& text, const QString& mailText) const {
    // The dialog needs no window and comes once the event loop runs.
    m_mainQueue.async([&emailService = m_emailService, runAlert = m_runAlert, text, mailText] {
        const Alert alert{trText("crash_dialog_title"), text,
                          trText("crash_dialog_send_feedback_button"),
                          trText("crash_dialog_close_button")};
        if (runAlert(alert))
            emailService.sendFeedbackEmail(mailText);
    });
}

bool CrashReporter::runCriticalAlert(const Alert& alert) {
    // The title is passed twice because it is also the box's main text; the message itself goes
    // into the smaller informative text.
    QMessageBox box(QMessageBox::Critical, alert.title, alert.title);
    box.setInformativeText(alert.text);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* send = box.addButton(alert.sendFeedbackButton, QMessageBox::AcceptRole);
    box.addButton(alert.closeButton, QMessageBox::RejectRole);
    box.setDefaultButton(send);
    // Blocks in an event loop of its own until the box is closed.
    box.exec();
    // Escape or closing the box counts as the button with the reject role, so only a press of the
    // send button gives true.
    return box.clickedButton() == send;
}

} // namespace pelidor
