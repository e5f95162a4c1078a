#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ordalis {

/// A subscription to a `Subject`. Destroying it (or calling `cancel`) unsubscribes; it may
/// outlive its subject. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel)
        : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept
        : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }

    void cancel() {
        if (auto cancel = std::exchange(m_cancel, {}))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};

/// A synchronous publish-subscribe subject: `send` delivers the value to every current
/// subscriber, in subscription order, on the sending thread, before it returns. After
/// `complete` (which takes effect once) nothing is delivered and new subscribers only see the
/// completion.
///
/// Thread-safety: none. A subject and its subscriptions are used by one thread at a time, like
/// the analyzer that owns it. Subscribing or cancelling from inside a delivery is allowed; a
/// subscriber added during a delivery first hears the next value.
template <typename T> class Subject {
public:
    using ValueHandler = std::function<void(const T&)>;
    using CompletionHandler = std::function<void()>;

    Subject()
        : m_state(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// Subscribes; the handlers are called until the returned subscription is cancelled.
    [[nodiscard]] Subscription sink(ValueHandler onValue, CompletionHandler onCompletion = {}) {
        if (m_state->completed) {
            if (onCompletion)
                onCompletion();
            return {};
        }
        const std::uint64_t id = m_state->nextId++;
        m_state->subscribers.push_back({id, std::move(onValue), std::move(onCompletion)});
        std::weak_ptr<State> weak = m_state;
        return Subscription([weak, id] {
            if (auto state = weak.lock())
                state->remove(id);
        });
    }

    /// Collects every value and delivers the whole list once, on completion.
    [[nodiscard]] Subscription collect(std::function<void(const std::vector<T>&)> onList) {
        auto values = std::make_shared<std::vector<T>>();
        return sink([values](const T& value) { values->push_back(value); },
                    [values, onList = std::move(onList)] { onList(*values); });
    }

    void send(const T& value) {
        if (m_state->completed)
            return;
        for (const auto& subscriber : snapshot()) {
            if (m_state->contains(subscriber.id) && subscriber.onValue)
                subscriber.onValue(value);
        }
    }

    void complete() {
        if (m_state->completed)
            return;
        m_state->completed = true;
        auto subscribers = snapshot();
        m_state->subscribers.clear();
        for (const auto& subscriber : subscribers) {
            if (subscriber.onCompletion)
                subscriber.onCompletion();
        }
    }

    bool isCompleted() const { return m_state->completed; }

private:
    struct Subscriber {
        std::uint64_t id;
        ValueHandler onValue;
        CompletionHandler onCompletion;
    };
    struct State {
        std::vector<Subscriber> subscribers;
        std::uint64_t nextId = 0;
        bool completed = false;

        void remove(std::uint64_t id) {
            std::erase_if(subscribers, [id](const Subscriber& s) { return s.id == id; });
        }
        bool contains(std::uint64_t id) const {
            for (const auto& s : subscribers) {
                if (s.id == id)
                    return true;
            }
            return false;
        }
    };

    std::vector<Subscriber> snapshot() const { return m_state->subscribers; }

    std::shared_ptr<State> m_state;
};

} // namespace ordalis
