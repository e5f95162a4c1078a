#pragma once

#include <ordalis/model/Location.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelidor {

/// Where each analysis worker is, so that a crash during analysis can name the file at the next
/// launch. One slot per worker of a running analysis: an analysis reserves its slots for its run,
/// so two analyses at once never touch each other's. Every operation may be called from any
/// thread.
class CrashLocationStore {
public:
    virtual ~CrashLocationStore() = default;

    /// Stores `location` (none empties the slot) in slot `slot`; slots beyond the last are made
    /// empty on the way.
    virtual void setLocation(std::size_t slot,
                             const std::optional<ordalis::Location>& location) = 0;
    /// Sets the line of the location in `slot` (the declaration the walk entered); nothing when
    /// the slot is empty.
    virtual void setLine(std::size_t slot, std::int64_t line) = 0;
    /// The first of `count` consecutive slots that no other reservation holds; they stay the
    /// caller's until `releaseSlots`. A store that has no room gives a first slot past its last,
    /// where nothing is kept.
    virtual std::size_t reserveSlots(std::size_t count) = 0;
    /// Empties the slots and gives them back.
    virtual void releaseSlots(std::size_t first, std::size_t count) = 0;
    /// The slots, in order.
    virtual std::vector<std::optional<ordalis::Location>> locations() const = 0;
};

/// The first of `count` consecutive slots below `limit` that `reserved` does not mark (slots past
/// its end are free), or `limit` when there is none. For the stores' reservations.
inline std::size_t firstFreeRun(const std::vector<bool>& reserved, std::size_t count,
                                std::size_t limit) {
    std::size_t run = 0;
    for (std::size_t slot = 0; slot < limit; ++slot) {
        if (slot < reserved.size() && reserved[slot]) {
            run = 0;
            continue;
        }
        if (++run == count)
            return slot + 1 - count;
    }
    return limit;
}

} // namespace pelidor
