#pragma once

#include "usage/TrackableEvent.h"

namespace pelidor {

/// What every phase record shares: the kind's name from `Record::eventName`, the duration and the
/// run identifier. `Record` derives from `PhaseRecord<Record>`.
template <typename Record> class PhaseRecord : public TrackableEvent {
public:
    /// Seconds from the phase's start to its end, on a monotonic clock.
    double duration = 0;
    QUuid analysisIdentifier;

    std::string_view name() const override { return Record::eventName; }
    QUuid eventAnalysisIdentifier() const override { return analysisIdentifier; }
    double eventDuration() const override { return duration; }
    std::unique_ptr<TrackableEvent> clone() const override {
        return std::make_unique<Record>(static_cast<const Record&>(*this));
    }

protected:
    bool sameStamp(const PhaseRecord& other) const {
        return duration == other.duration && analysisIdentifier == other.analysisIdentifier;
    }
};

} // namespace pelidor
