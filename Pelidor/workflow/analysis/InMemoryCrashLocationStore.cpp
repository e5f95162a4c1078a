#include "workflow/analysis/InMemoryCrashLocationStore.h"

namespace pelidor {

void InMemoryCrashLocationStore::setLocation(std::size_t slot,
                                             const std::optional<ordalis::Location>& location) {
    const std::lock_guard lock(m_mutex);
    if (slot >= m_locations.size())
        m_locations.resize(slot + 1);
    m_locations[slot] = location;
}

void InMemoryCrashLocationStore::clear() {
    const std::lock_guard lock(m_mutex);
    for (auto& location : m_locations)
        location.reset();
}

std::vector<std::optional<ordalis::Location>> InMemoryCrashLocationStore::locations() const {
    const std::lock_guard lock(m_mutex);
    return m_locations;
}

} // namespace pelidor
