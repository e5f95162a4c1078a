// Part of every Pelidor suite: a Qt warning nobody expected fails the running test, so a text
// formatted with an argument too many or a painter misused is seen, not scrolled past.

#include "common/QtMessageRecorder.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <utility>

namespace pelidor::testing {

namespace {

std::atomic<QtMessageRecorder*> innermost{nullptr};
QtMessageHandler qtHandler = nullptr;

const char* typeName(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "message";
}

void guard(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (QtMessageRecorder* recorder = innermost.load(std::memory_order_acquire)) {
        recorder->record(
            {type, context.category != nullptr ? context.category : "default", text.toStdString()});
        return;
    }
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        ADD_FAILURE() << "unexpected Qt " << typeName(type) << " ("
                      << (context.category != nullptr ? context.category : "default")
                      << "): " << text.toStdString();
        return;
    }
    if (qtHandler != nullptr)
        qtHandler(type, context, text);
}

// Installed before main, so that even the messages of a suite's global environment are caught.
[[maybe_unused]] const bool installed = [] {
    qtHandler = qInstallMessageHandler(guard);
    return true;
}();

} // namespace

std::ostream& operator<<(std::ostream& out, const QtMessage& message) {
    return out << typeName(message.type) << " (" << message.category << "): " << message.text;
}

QtMessageRecorder::QtMessageRecorder()
    : m_previous(innermost.exchange(this, std::memory_order_acq_rel)) {}

QtMessageRecorder::~QtMessageRecorder() {
    innermost.store(m_previous, std::memory_order_release);
}

std::vector<QtMessage> QtMessageRecorder::messages() const {
    const std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<std::string> QtMessageRecorder::texts() const {
    std::vector<std::string> texts;
    for (const QtMessage& message : messages())
        texts.push_back(message.text);
    return texts;
}

void QtMessageRecorder::record(QtMessage message) {
    const std::lock_guard lock(m_mutex);
    m_messages.push_back(std::move(message));
}

} // namespace pelidor::testing
