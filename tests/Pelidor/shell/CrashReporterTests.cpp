/*
 * Drives the reporter with doubles in place of its entry source, mail service, dialog and queue. A
 * crash entry, JSON text or null, is turned into an alert that is put on the queue; draining the
 * queue runs the alert, and the runner's answer decides whether a mail is sent. The last test
 * instead runs the real message box and presses its buttons from a timer.
 */
#include "shell/CrashEntry.h"
#include "shell/CrashReporter.h"

#include "support/Localization.h"
#include "support/ManualQueue.h"
#include "views/sheets/EmailService.h"

#include "Pelidor/shell/ShellTestSupport.h"
#include "Pelidor/views/sheets/RecordingMail.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelidor {
namespace {

using testing::RecordingMail;

// Both members can be changed between calls, since the overrides read them anew each time. The
// default "null" is the entry of a run that had no file in analysis.
class FixedEntry final : public CrashEntry {
public:
    std::optional<ordalis::Location> currentLocation() const override { return current; }
    std::string previousEntryText() const override { return previous; }

    std::optional<ordalis::Location> current;
    std::string previous = "null";
};

QString generalText() {
    return trText("crash_dialog_unknown_error_text");
}

struct Shown {
    std::vector<CrashReporter::Alert> alerts;
    bool pressFirstButton = true;

    // The runner keeps a pointer to this object, so a Shown must stay in place and outlive the
    // reporter that is given it. True is the answer for the send feedback button, false for Close.
    CrashReporter::AlertRunner runner() {
        return [this](const CrashReporter::Alert& alert) {
            alerts.push_back(alert);
            return pressFirstButton;
        };
    }
};

TEST(CrashReporter, TheEntryNamesFileAndLineOrGivesTheGeneralText) {
    testing::useTranslations(); // the real wording, so that file and line show
    const QString file = QStringLiteral("A.swift");
    // An entry that parses to an object gives file and line, with N/A for a part it lacks:
    // {"line":5} shows N/A and 5. Text that does not parse, is no object or has a file name of the
    // wrong type gives the general text.
    struct Case {
        const char* name;
        std::string entry;
        QString file; // empty: the general text
        QString line;
    };
    const Case cases[] = {
        {"file and line", R"({"filename":"A.swift","line":12})", file, QStringLiteral("12")},
        {"file only", R"({"filename":"A.swift"})", file, QStringLiteral("N/A")},
        {"line only", R"({"line":5})", QStringLiteral("N/A"), QStringLiteral("5")},
        {"neither", "{}", QStringLiteral("N/A"), QStringLiteral("N/A")},
        {"null: no file was in analysis", "null", {}, {}},
        {"truncated", "{bad", {}, {}},
        {"empty", "", {}, {}},
        {"binary", std::string("\xff\xfe\0\x01", 4), {}, {}},
        {"huge and deep", std::string(1 << 20, '['), {}, {}},
        {"not an object", "[1,2]", {}, {}},
        {"a file name that is no text", R"({"filename":3,"line":1})", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedEntry entry;
        RecordingMail mail;
        ManualQueue queue;
        Shown shown;
        const CrashReporter reporter(entry, mail, queue, shown.runner());
        reporter.showCrashDialogForEntry(c.entry);
        EXPECT_TRUE(shown.alerts.empty()) << "the dialog is queued, not shown at once";
        queue.drain();
        ASSERT_EQ(shown.alerts.size(), 1u);
        const CrashReporter::Alert& alert = shown.alerts.front();
        // An empty `file` in the case picks the general text for both alert and mail; otherwise
        // they take the same two values in different wordings.
        const QString text = c.file.isEmpty()
                                 ? generalText()
                                 : trText("crash_dialog_analysis_error_text", c.file, c.line);
        const QString mailText = c.file.isEmpty()
                                     ? generalText()
                                     : trText("crash_dialog_analysis_mail_text", c.file, c.line);
        EXPECT_EQ(alert.text, text);
        EXPECT_EQ(alert.title, trText("crash_dialog_title"));
        EXPECT_EQ(alert.sendFeedbackButton, trText("crash_dialog_send_feedback_button"));
        EXPECT_EQ(alert.closeButton, trText("crash_dialog_close_button"));
        // pressFirstButton is true by default, so every case also sends its mail.
        ASSERT_EQ(mail.bodies.size(), 1u);
        EXPECT_EQ(mail.bodies.front(), mailText);
    }
    EXPECT_TRUE(trText("crash_dialog_analysis_error_text", file, QStringLiteral("12"))
                    .contains(QStringLiteral("A.swift at line 12")))
        << "file first, line second";
}

TEST(CrashReporter, ReadsThePreviousEntryAndMailsOnlyWhenAsked) {
    testing::useTranslations(); // the real wording, so that file and line show
    FixedEntry entry;
    entry.previous = R"({"filename":"Crash.swift","line":7})";
    entry.current = ordalis::Location("Now.swift", 3);
    RecordingMail mail;
    ManualQueue queue;
    Shown shown;
    shown.pressFirstButton = false;
    const CrashReporter reporter(entry, mail, queue, shown.runner());
    // The current location comes from the live entry, while the dialog below reads the previous
    // one; the two differ here, so a mix-up would show.
    EXPECT_EQ(reporter.currentLocation(), entry.current);
    reporter.showCrashDialog();
    queue.drain();
    ASSERT_EQ(shown.alerts.size(), 1u);
    EXPECT_EQ(shown.alerts.front().text,
              trText("crash_dialog_analysis_error_text", QStringLiteral("Crash.swift"),
                     QStringLiteral("7")));
    EXPECT_TRUE(mail.bodies.empty()) << "Close sends nothing";
    EXPECT_EQ(entry.previous, R"({"filename":"Crash.swift","line":7})")
        << "showing the dialog leaves the entry alone";
}

// Presses one of the buttons of the message box once it runs.
void pressWhenShown(const QString& buttonText, CrashReporter::Alert expected) {
    // Running the box blocks the caller, so the press is queued beforehand and the timer fires
    // inside the box's own event loop. Text and alert are captured by copy because this function
    // has returned by then.
    QTimer::singleShot(0, qApp, [buttonText, expected] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->text(), expected.title);
        EXPECT_EQ(box->informativeText(), expected.text);
        ASSERT_EQ(box->buttons().size(), 2);
        EXPECT_EQ(box->defaultButton()->text(), expected.sendFeedbackButton);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == buttonText)
                button->click();
    });
}

TEST(CrashReporter, TheAlertIsAnApplicationModalCriticalMessageBox) {
    const testing::PlatformNotices notices;
    const CrashReporter::Alert alert{QStringLiteral("Title"), QStringLiteral("What happened"),
                                     QStringLiteral("Send"), QStringLiteral("Close")};
    pressWhenShown(alert.sendFeedbackButton, alert);
    EXPECT_TRUE(CrashReporter::runCriticalAlert(alert));
    pressWhenShown(alert.closeButton, alert);
    EXPECT_FALSE(CrashReporter::runCriticalAlert(alert));
}

} // namespace
} // namespace pelidor
