/*
 * Holds an outcome that is set once and hands it to subscribers, whether they come before or after
 * it.
 */
#include <quenmarkapi/MetricResult.h>

namespace quenmarkapi {

void MetricResult::subscribe(Subscriber subscriber) {
    std::unique_lock lock(m_mutex);
    if (!m_outcome) {
        m_subscribers.push_back(std::move(subscriber));
        return;
    }
    Outcome outcome = *m_outcome;
    // Subscribers run outside the lock, so they may call back into this object without deadlock.
    lock.unlock();
    subscriber(outcome);
}

std::optional<MetricResult::Outcome> MetricResult::outcome() const {
    std::lock_guard lock(m_mutex);
    return m_outcome;
}

void MetricResult::fulfil(Outcome outcome) {
    std::vector<Subscriber> subscribers;
    {
        std::lock_guard lock(m_mutex);
        // The first outcome wins; later ones are ignored.
        if (m_outcome)
            return;
        m_outcome = outcome;
        subscribers.swap(m_subscribers);
    }
    for (auto& subscriber : subscribers)
        subscriber(outcome);
}

} // namespace quenmarkapi
