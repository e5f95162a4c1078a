#pragma once

#include "workflow/analysis/CrashLocationStore.h"

#include <mutex>

namespace pelidor {

/// A crash-location store that keeps the slots in memory, under a lock.
class InMemoryCrashLocationStore final : public CrashLocationStore {
public:
    void setLocation(std::size_t slot, const std::optional<ordalis::Location>& location) override;
    void setLine(std::size_t slot, std::int64_t line) override;
    std::size_t reserveSlots(std::size_t count) override;
    void releaseSlots(std::size_t first, std::size_t count) override;
    std::vector<std::optional<ordalis::Location>> locations() const override;

private:
    mutable std::mutex m_mutex;
    std::vector<std::optional<ordalis::Location>> m_locations;
    std::vector<bool> m_reserved;
};

} // namespace pelidor
