#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace pelidor {

/// Turns a request to end the process (SIGTERM, SIGINT, SIGHUP: a logout, a Ctrl-C) into a
/// normal exit through the event loop, so that it removes the crash marker and is not taken
/// for a crash at the next launch. A second request ends the process at once, as without it.
/// One at a time; main thread. The default handling comes back when it goes.
class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    /// `terminate` runs on the main thread, in the event loop, for the first signal.
    explicit TerminationSignals(std::function<void()> terminate);
    ~TerminationSignals() override;

    /// Whether the handlers are in place.
    bool isActive() const { return m_notifier != nullptr; }

private:
    std::function<void()> m_terminate;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace pelidor
