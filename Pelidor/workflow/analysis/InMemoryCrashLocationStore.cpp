/*
 * Keeps one optional location per slot, and beside it one reservation flag per slot, in two
 * vectors that grow on demand and never shrink. Both are guarded by the same mutex, which every
 * method holds for its whole body. Reserving and storing are independent: a slot can hold a
 * location without being reserved, so the two vectors may differ in length.
 */
#include "workflow/analysis/InMemoryCrashLocationStore.h"

#include <algorithm>

namespace pelidor {

void InMemoryCrashLocationStore::setLocation(std::size_t slot,
                                             const std::optional<ordalis::Location>& location) {
    const std::lock_guard lock(m_mutex);
    if (slot >= m_locations.size())
        m_locations.resize(slot + 1);
    m_locations[slot] = location;
}

void InMemoryCrashLocationStore::setLine(std::size_t slot, std::int64_t line) {
    const std::lock_guard lock(m_mutex);
    // A line alone creates no entry: it is dropped when the slot is empty or was never set.
    if (slot < m_locations.size() && m_locations[slot])
        m_locations[slot]->line = line;
}

std::size_t InMemoryCrashLocationStore::reserveSlots(std::size_t count) {
    const std::lock_guard lock(m_mutex);
    // The limit leaves room for a whole run behind the last flag: with 3 flags and a count of 2 it
    // is 5.
    const std::size_t first = firstFreeRun(m_reserved, count, m_reserved.size() + count);
    if (m_reserved.size() < first + count)
        m_reserved.resize(first + count);
    std::fill(m_reserved.begin() + first, m_reserved.begin() + first + count, true);
    return first;
}

void InMemoryCrashLocationStore::releaseSlots(std::size_t first, std::size_t count) {
    const std::lock_guard lock(m_mutex);
    // Each vector is checked on its own, as a reserved slot may never have had a location.
    for (std::size_t slot = first; slot < first + count; ++slot) {
        if (slot < m_locations.size())
            m_locations[slot].reset();
        if (slot < m_reserved.size())
            m_reserved[slot] = false;
    }
}

std::vector<std::optional<ordalis::Location>> InMemoryCrashLocationStore::locations() const {
    const std::lock_guard lock(m_mutex);
    return m_locations;
}

} // namespace pelidor
