#pragma once

#include <ordalis/model/Location.h>

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

namespace pelidor {

class CrashEntry;
class EmailService;
class MainQueue;

/// The crash dialog of the launch after a crash: it names the file and line that were in
/// analysis when the previous run ended, or says in general that it quit, and offers feedback
/// by e-mail. Main thread; `entry`, `emailService` and `mainQueue` outlive the reporter and the
/// dialogs it has queued.
class CrashReporter final {
public:
    /// What the dialog shows.
    struct Alert {
        QString title;
        QString text;
        QString sendFeedbackButton;
        QString closeButton;
    };
    /// Shows `alert` modally; true when its first button was pressed.
    using AlertRunner = std::function<bool(const Alert&)>;

    CrashReporter(const CrashEntry& entry, EmailService& emailService, MainQueue& mainQueue,
                  AlertRunner runAlert = runCriticalAlert);

    /// Where the analysis is now (the entry this run keeps).
    std::optional<ordalis::Location> currentLocation() const;

    /// Queues the dialog for the entry the previous run left.
    void showCrashDialog() const;
    /// Queues the dialog for an entry's JSON text: a location names its file and line, anything
    /// else (null, truncated or foreign text) gives the general text.
    void showCrashDialogForEntry(std::string_view entryText) const;
    /// Queues the dialog naming `location`'s file and line ("N/A" for what it lacks).
    void showCrashDialog(const ordalis::Location& location) const;
    /// Queues the dialog with `text`; its first button opens the feedback e-mail with `mailText`.
    void showAlert(const QString& text, const QString& mailText) const;

    /// An application-modal critical message box, the first button its default.
    static bool runCriticalAlert(const Alert& alert);

private:
    const CrashEntry& m_entry;
    EmailService& m_emailService;
    MainQueue& m_mainQueue;
    AlertRunner m_runAlert;
};

} // namespace pelidor
