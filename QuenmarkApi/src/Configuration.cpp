/*
 * Keeps one date format text for the whole process behind a mutex, so threads can read and replace
 * it; readers get a copy, unaffected by later changes.
 */
#include <quenmarkapi/Configuration.h>

#include <mutex>

namespace quenmarkapi {

namespace {

struct State {
    std::mutex mutex;
    QString format = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ");
};

State& state() {
    static State instance;
    return instance;
}

} // namespace

QString Configuration::dateFormat() {
    std::lock_guard lock(state().mutex);
    return state().format;
}

void Configuration::setDateFormat(const QString& format) {
    std::lock_guard lock(state().mutex);
    state().format = format;
}

} // namespace quenmarkapi
