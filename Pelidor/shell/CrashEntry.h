#pragma once

#include <ordalis/model/Location.h>

#include <optional>
#include <string>

namespace pelidor {

/// The remembered place of the analysis, for the crash dialog of the next launch.
class CrashEntry {
public:
    virtual ~CrashEntry() = default;
    /// Where the analysis is now: the file started most recently among those still in analysis,
    /// with the line of its walk; none when no file is in analysis. Any thread.
    virtual std::optional<ordalis::Location> currentLocation() const = 0;
    /// The entry the previous run left, as JSON text: a location ({"filename":..,"line":..}) or
    /// null. Main thread.
    virtual std::string previousEntryText() const = 0;
};

} // namespace pelidor
