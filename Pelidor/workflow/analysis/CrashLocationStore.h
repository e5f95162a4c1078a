#pragma once

#include <ordalis/model/Location.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace pelidor {

/// Where each analysis worker is, so that a crash during analysis can name the file at the next
/// launch. One slot per worker, numbered from 0. Every operation may be called from any thread.
class CrashLocationStore {
public:
    virtual ~CrashLocationStore() = default;

    /// Stores `location` (none empties the slot) in slot `slot`; slots beyond the last are made
    /// empty on the way.
    virtual void setLocation(std::size_t slot,
                             const std::optional<ordalis::Location>& location) = 0;
    /// Empties every slot.
    virtual void clear() = 0;
    /// The slots, in order.
    virtual std::vector<std::optional<ordalis::Location>> locations() const = 0;
};

} // namespace pelidor
