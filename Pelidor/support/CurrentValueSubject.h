#pragma once

#include <ordalis/support/Subject.h>

#include <utility>

namespace pelidor {

/// A `Subject` that holds a current value: a new subscriber hears it at once, and `send`
/// replaces it before delivering. After `complete` the value can still be read but no longer
/// changes, and new subscribers only see the completion.
///
/// Thread-safety: none, as for `Subject`.
template <typename T> class CurrentValueSubject {
public:
    using ValueHandler = typename ordalis::Subject<T>::ValueHandler;
    using CompletionHandler = typename ordalis::Subject<T>::CompletionHandler;

    explicit CurrentValueSubject(T initial)
        : m_value(std::move(initial)) {}
    CurrentValueSubject(const CurrentValueSubject&) = delete;
    CurrentValueSubject& operator=(const CurrentValueSubject&) = delete;

    const T& value() const { return m_value; }

    /// Subscribes and delivers the current value before returning; then every value sent until
    /// the returned subscription is cancelled.
    [[nodiscard]] ordalis::Subscription sink(ValueHandler onValue,
                                             CompletionHandler onCompletion = {}) {
        if (m_subject.isCompleted())
            return m_subject.sink(std::move(onValue), std::move(onCompletion));
        if (onValue)
            onValue(m_value);
        return m_subject.sink(std::move(onValue), std::move(onCompletion));
    }

    /// Makes `value` the current value and delivers it; nothing after completion.
    void send(T value) {
        if (m_subject.isCompleted())
            return;
        m_value = std::move(value);
        // Deliver a copy: a subscriber may send again from inside the delivery.
        const T delivered = m_value;
        m_subject.send(delivered);
    }

    void complete() { m_subject.complete(); }
    bool isCompleted() const { return m_subject.isCompleted(); }

private:
    T m_value;
    ordalis::Subject<T> m_subject;
};

} // namespace pelidor
