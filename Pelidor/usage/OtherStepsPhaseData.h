#pragma once

#include "usage/PhaseRecord.h"

namespace pelidor {

/// The record of a run's time outside its five phases: reading the project structure, building
/// the edge cache, handing results between threads and showing them. With it the records of a
/// run add up to the time from its start to its end, less any wait at an error sheet. Sent
/// after the metrics record.
struct OtherStepsPhaseData final : PhaseRecord<OtherStepsPhaseData> {
    static constexpr std::string_view eventName = "OtherStepsPhase";

    /// All fields equal.
    friend bool operator==(const OtherStepsPhaseData& a, const OtherStepsPhaseData& b) {
        return a.sameStamp(b);
    }
};

} // namespace pelidor
