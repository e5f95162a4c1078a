/*
 * Keeps main and global work in one unsorted list and picks the next item by due time and sequence
 * number, which makes the order repeatable. Submissions go through submit and removals through
 * takeDue, both under m_mutex; the work itself runs with the mutex released, so it can submit more
 * without deadlock.
 */
#include "support/ManualQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelidor {

namespace {

double validDelay(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

// Ties are common, since items passed to async at the same clock reading share a due time; the
// sequence number then keeps submission order.
template <typename Item> bool runsBefore(const Item& a, const Item& b) {
    return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
}

} // namespace

ManualQueue::ManualQueue()
    : m_mainThread(std::this_thread::get_id()) {}

void ManualQueue::async(std::function<void()> work) {
    submit(0.0, std::nullopt, std::move(work));
}

void ManualQueue::asyncAfter(double seconds, std::function<void()> work) {
    submit(validDelay(seconds), std::nullopt, std::move(work));
}

bool ManualQueue::isMainThread() const {
    return std::this_thread::get_id() == m_mainThread;
}

void ManualQueue::async(QualityOfService qos, std::function<void()> work) {
    submit(0.0, qos, std::move(work));
}

void ManualQueue::submit(double delay, std::optional<QualityOfService> qos,
                         std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    // The clock and the sequence number are read under the same lock as the insertion. At time 2 a
    // delay of 0.5 gives a due time of 2.5.
    m_items.push_back(Item{m_now + delay, m_nextSequence++, qos, std::move(work)});
}

std::optional<ManualQueue::Item> ManualQueue::takeDue(double limit) {
    std::lock_guard lock(m_mutex);
    auto earliest = std::min_element(m_items.begin(), m_items.end(), runsBefore<Item>);
    if (earliest == m_items.end() || earliest->due > limit)
        return std::nullopt;
    Item item = std::move(*earliest);
    m_items.erase(earliest);
    // An item may be due earlier than the present clock, and the maximum keeps time from running
    // backwards.
    m_now = std::max(m_now, item.due);
    return item;
}

std::size_t ManualQueue::drain() {
    std::size_t count = 0;
    while (runNext())
        ++count;
    return count;
}

bool ManualQueue::runNext() {
    auto item = takeDue(now());
    if (!item)
        return false;
    if (item->work)
        item->work();
    return true;
}

std::size_t ManualQueue::advance(double seconds) {
    // The target is fixed before anything runs. Advancing by 5 from 0, an item due at 2 that calls
    // asyncAfter(1) adds one due at 3, which still runs in this call.
    const double target = now() + validDelay(seconds);
    std::size_t count = 0;
    while (auto item = takeDue(target)) {
        if (item->work)
            item->work();
        ++count;
    }
    std::lock_guard lock(m_mutex);
    // Work may itself have advanced the clock past this target, in which case the later time
    // stands.
    m_now = std::max(m_now, target);
    return count;
}

std::size_t ManualQueue::pendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_items.size();
}

std::vector<std::optional<QualityOfService>> ManualQueue::pendingQualities() const {
    std::lock_guard lock(m_mutex);
    // Sorting pointers leaves m_items untouched and copies no work; they stay valid because the
    // lock is held to the end.
    std::vector<const Item*> ordered;
    for (const auto& item : m_items)
        ordered.push_back(&item);
    std::sort(ordered.begin(), ordered.end(),
              [](const Item* a, const Item* b) { return runsBefore(*a, *b); });
    std::vector<std::optional<QualityOfService>> qualities;
    for (const Item* item : ordered)
        qualities.push_back(item->qos);
    return qualities;
}

double ManualQueue::now() const {
    std::lock_guard lock(m_mutex);
    return m_now;
}

} // namespace pelidor
