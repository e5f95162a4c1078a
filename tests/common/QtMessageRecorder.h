#pragma once

#include <QtGlobal>

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace pelidor::testing {

/// One message Qt was given: its type, category ("default" for plain qWarning) and text.
struct QtMessage {
    QtMsgType type = QtDebugMsg;
    std::string category;
    std::string text;

    bool operator==(const QtMessage&) const = default;
};

/// "warning (pelidor): text", for a failing expectation.
std::ostream& operator<<(std::ostream& out, const QtMessage& message);

/// Every Pelidor suite fails the running test on a Qt warning or critical message that no
/// recorder expects (tests/common/QtMessageGuard.cpp). While a recorder lives, the messages of
/// every thread go to it instead, for the test to assert on. Recorders nest; the innermost
/// records. Not copyable; ends in the reverse order of its start.
class QtMessageRecorder {
public:
    QtMessageRecorder();
    QtMessageRecorder(const QtMessageRecorder&) = delete;
    QtMessageRecorder& operator=(const QtMessageRecorder&) = delete;
    ~QtMessageRecorder();

    /// The messages so far, in the order they came.
    std::vector<QtMessage> messages() const;
    /// Their texts only.
    std::vector<std::string> texts() const;

    /// Called by the suite's message handler.
    void record(QtMessage message);

private:
    QtMessageRecorder* m_previous;
    mutable std::mutex m_mutex;
    std::vector<QtMessage> m_messages;
};

} // namespace pelidor::testing
