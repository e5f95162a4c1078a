#pragma once

#include "usage/PhaseRecord.h"

#include <cstdint>

namespace pelidor {

/// The usage record of the metrics phase; the run builds it when its calculation ends.
struct MetricsPhaseData final : PhaseRecord<MetricsPhaseData> {
    static constexpr std::string_view eventName = "MetricsPhase";

    std::int64_t numberOfNodes = 0;
    std::int64_t numberOfEdges = 0;

    /// All fields equal.
    friend bool operator==(const MetricsPhaseData& a, const MetricsPhaseData& b) {
        return a.sameStamp(b) && a.numberOfNodes == b.numberOfNodes &&
               a.numberOfEdges == b.numberOfEdges;
    }
};

} // namespace pelidor
