#pragma once

#include <QUuid>

#include <memory>
#include <string_view>

namespace pelidor {

/// One usage record of an analysis run (one per phase), as the usage report collects them.
/// Records are values; a consumer that keeps one past the call takes a `clone()`.
class TrackableEvent {
public:
    virtual ~TrackableEvent() = default;

    /// The kind of record ("SourceAnalysisPhase", ...); the report tells the records apart by it.
    virtual std::string_view name() const = 0;
    /// The run the record belongs to; the same in all records of one run.
    virtual QUuid eventAnalysisIdentifier() const = 0;
    /// The duration of the phase, in seconds.
    virtual double eventDuration() const = 0;
    virtual std::unique_ptr<TrackableEvent> clone() const = 0;

protected:
    TrackableEvent() = default;
    TrackableEvent(const TrackableEvent&) = default;
    TrackableEvent& operator=(const TrackableEvent&) = default;
};

} // namespace pelidor
